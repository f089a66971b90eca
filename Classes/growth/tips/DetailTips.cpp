/*
 * Fills the cards from describeItem and the static tables. Each onEnter calls showCard first,
 * because it builds the layout whose widgets the subclass then completes with its own panels and
 * buttons. A use ends by closing the card, either with a result that names the action or, for
 * skill books, after the hub has changed its layer.
 */
#include "growth/tips/DetailTips.h"

#include "common_widget/item/Quality.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "growth/bag/ItemRules.h"
#include "growth/skill/SkillRules.h"
#include "growth/tips/CardParts.h"

#include <fmt/format.h>

namespace qen {

void DetailTips::showCard(const Card& card)
{
    build(card.file);
    const ItemFacts facts = describeItem(item());
    // Without coloursName the name is drawn as for quality 1, while the tag below still shows the
    // real quality.
    showQualityName(ui().label(card.name), facts.name, card.coloursName ? facts.qlty : 1);
    ui().image(card.quality).setPicture(qualityTag(facts.qlty));
    // A fragment's kind is looked up in its own record, by its own code; typeOf serves all other
    // items.
    const ItemType kind = isFragment() ? tables().m_fragmentMap[codeOf(item())].itemType : typeOf(item());
    ui().image("ui_img_type").setPicture(DataManager::getTypeFntName(kind));
    showDescription(ui(), ui().label(card.description), facts.desc);

    // An item that is only on show gets the other frame and loses the foot with everything below
    // the description. showDescription has resized both frames by now, so either fits.
    ui().show("ui_img_bg", !isDemo());
    ui().show("ui_img_bg_n", isDemo());
    ui().show("ui_move_item", !isDemo());
    ui().setText("ui_fnt_coins", facts.sellCoins);
    ui().onTap("ui_btn_sell", [this] { sellStack(); });
}

void SkillBooksTips::onEnter()
{
    showCard({.file = "all_ui_layout_res/ui_layout_skillBooks_tips.json",
              .name = "ui_fnt_skillBooks_name",
              .description = "ui_fnt_skillBooks_desc",
              .quality = "ui_img_qlty",
              .coloursName = true});
    offerSources();

    const SkillBook& book = tables().m_skillBookMap[wholeCode()];
    ui().show("panel_book", !isFragment());
    ui().setText("ui_fnt_wp", book.whitePowder);
    ui().setText("ui_fnt_gp", fmt::format("{}-{}", book.goldenPowder, book.maxGoldenPowder));
    // A book that yields no golden powder hides the range, which would otherwise read "0-0".
    for (const char* name : {"img_gp", "ui_fnt_gp"})
        ui().show(name, book.maxGoldenPowder != 0);
    ui().onTap("ui_btn_use", [this] { use(); });
}

void SkillBooksTips::use()
{
    // Looks for the first of the player's skills whose category names this book and opens the
    // upgrade screen for it. The present layer's name is read before replaceLayer runs, as it is
    // part of the argument. If no skill matches, the card just closes.
    for (const JsonView skill : player().section("skills")) {
        if (tables().m_skillCateMap[tables().m_skillMap[codeOf(skill)].cate].skillBook == codeOf(item())) {
            hub().replaceLayer("SkillUpdateLayer", Value::array(SkillScreenMode::SkillGiven, IconTile::create(skill),
                                                                hub().currentLayerName()));
            break;
        }
    }
    close(closedWithoutAction());
}

void AlmightysTips::onEnter()
{
    showCard({.file = "all_ui_layout_res/ui_layout_almightys_tips.json",
              .name = "ui_fnt_item_name",
              .quality = "ui_img_qlty",
              .coloursName = true});
    ui().show("panel_item", !isFragment());
}

void MonsterSoulTips::onEnter()
{
    showCard({.file = "all_ui_layout_res/ui_layout_stuff_tips.json"});
}

void ItemUseTips::onEnter()
{
    showCard({.file = "all_ui_layout_res/ui_layout_item_tips.json"});
    ui().onTap("ui_btn_use", [this] { use(); });
}

// Only a count above 1 raises the question of how many: with 5 usable the player is asked, with 1
// the card closes at once and hands on the action, the icon and the count.
void ItemUseTips::use()
{
    // A count of 0 goes to the bag too, which says what is missing.
    if (const int usable = usableCount(item()); usable > 1)
        askHowMany(QuantityMode::Use, usable, 0);
    else
        close(Value::array(PopResultTips, ItemAction::Use, icon(), usable));
}

} // namespace qen
