/*
 * Builds the pop-up that lists the stages where an item drops and shows how far its fragments have
 * come. On opening, findSources fills the stage list and the note, and only then is the list
 * built, since its row count, row filler and tap handler read those two members. Stages come
 * first, followed by at most one row for the note. The merge button closes with an answer that
 * carries the icon, while a tap on a stage closes the pop-up and puts the fight confirmation in
 * the hub.
 */
#include "growth/tips/ItemGetListTips.h"

#include "common_widget/GradePicture.h"
#include "common_widget/MultiColoredTTF.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/IconTile.h"
#include "common_widget/item/ItemCodes.h"
#include "common_widget/item/Quality.h"
#include "common_widget/list/ListView.h"
#include "core/Features.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "hub/stages/FightEntryKind.h"
#include "hub/stages/StageProgress.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

/// Its index is -1 until the player has reached the stage.
StagePlace placeOf(const PointBase& stage)
{
    const bool hard = stage.type == PointType::Hard;
    // Hard stages share one key and are told apart by their world, which takes the place of the
    // map. A hard stage of world 3 gives map "3" under the hard key; another stage of world 3 and
    // map 7 gives key "3" and map "7".
    StagePlace place{.key = hard ? PointsKey::Hard : std::to_string(stage.world),
                     .map = std::to_string(hard ? stage.world : stage.map),
                     .index = -1};
    place.follow(stage.code);
    return place;
}

bool isReached(const StagePlace& place)
{
    return place.index >= 0;
}

// Expects a code that the stage table holds. findSources drops all others before its sort or any
// row comes here.
const PointNormal& stageOf(int code)
{
    return tables().m_pointNormalMap[code];
}

void showGrade(ImageWidget& mark, const StagePlace& place)
{
    constexpr float MedalScale = 0.3F;
    const int grade = place.progress()["grade"].asInt();
    mark.setPicture(isReached(place) ? gradePicture(grade) : "dynimic_load_res/itemget_weikaiqi.png");
    // Only a grade of 1 or more is shrunk, to 0.3 of the picture's size; a lower one stays at full
    // size.
    mark.setScale(grade < 1 ? 1 : MedalScale);
}

void showStage(Widget& row, const PointBase& stage)
{
    const StagePlace place = placeOf(stage);
    const Monster* monster = tables().m_monsterMap.find(stage.monster);
    // A monster code that the table lacks leaves the picture name empty, and the rest of the row
    // is still filled.
    row.image("head_box").setPicture(monster ? fmt::format("icon/monster/{}.jpg", monster->icon) : "");
    row.setText("ui_fnt_name", stage.name);
    row.show("img_hard_bg", stage.type == PointType::Hard);
    row.setText("ui_fnt_power", stage.power);
    // Exactly one of the two widgets shows: "ui_fnt_count_0" stands in where a limit of 0 or less
    // means that there is nothing to count.
    row.show("ui_fnt_count", stage.playLimit > 0);
    row.show("ui_fnt_count_0", stage.playLimit <= 0);
    // Shows the plays left, not those used: a limit of 5 with 2 played gives "3/5".
    row.setText("ui_fnt_count",
                fmt::format("{}/{}", stage.playLimit - place.progress()["playTimes"].asInt(), stage.playLimit));
    showGrade(row.image("ui_img_grade"), place);
    // goToStage does not look at the index itself, so this is what keeps the player out of stages
    // not yet reached.
    row.setTouchEnabled(isReached(place));
}

} // namespace

void ItemGetListTips::onEnter()
{
    constexpr float ListInset = 36;
    m_ui = content().add<Layout>("all_ui_layout_res/ui_layout_item_get.json");
    const int code = enterArg()[0].asInt();
    const auto type = enterArg()[1].as<ItemType>();
    // A fragment is looked up by its own code, and its sources are those of the item it merges
    // into. For any other type this stays null here, and the code that findSources returns leads
    // to the fragment instead.
    const Fragment* fragment = type == ItemType::Fragment ? tables().m_fragmentMap.find(code) : nullptr;
    if (fragment)
        findSources(fragment->itemType, fragment->itemCode);
    else
        fragment = tables().m_fragmentMap.find(findSources(type, code));
    m_ui->show("pnl_fragment", fragment != nullptr);
    m_ui->show("lbl_no_fragment", fragment == nullptr);
    if (fragment)
        showFragment(*fragment);

    // The note adds one row when it is not empty: 4 stages and a note give 5 rows, with the note
    // at index 4.
    addList(*m_ui, {.panel = "table_list_item",
                    .row = "Panel_Item",
                    .empty = "sources_empty",
                    .gap = 8,
                    .fill = [this](Widget& row, int index) { showRow(row, index); },
                    .tap = [this](int index) { goToStage(index); }})
        ->reload(std::ssize(m_stages) + (m_note.empty() ? 0 : 1));
    closeOnOutsideTap(
        m_ui->node("table_list_item"), [this] { close(closedWithoutAction()); }, ListInset);
}

int ItemGetListTips::findSources(ItemType type, int code)
{
    // Generic, because skill books and equipments are separate record types that share the three
    // source fields read here.
    const auto take = [this](const auto& record) {
        m_stages = record.sourcePoints;
        // Must come before the sort, whose key looks up every code in this table.
        std::erase_if(m_stages, [](int stage) { return !tables().m_pointNormalMap.contains(stage); });
        // The key is a pair, and false sorts before true. With 25 and 30 reached and 12 not, the
        // order becomes 25, 30, 12.
        std::ranges::sort(m_stages, {},
                          [](int stage) { return std::pair(!isReached(placeOf(stageOf(stage))), stage); });
        // The tables write "0" for no text.
        m_note = record.sourceDesc.size() > 1 ? record.sourceDesc : "";
        return record.sourceFragment;
    };
    // Every type but a skill book is looked up as an equipment.
    return type == ItemType::SkillBook ? take(tables().m_skillBookMap[code]) : take(tables().m_equipmentMap[code]);
}

void ItemGetListTips::showFragment(const Fragment& fragment)
{
    const JsonView stack = player().findByCode("fragments", fragment.code);
    const int owned = stack["amount"].asInt();
    const bool enough = owned >= fragment.size;

    // The icon and describeItem read an item's JSON, so an entry is put together here. It keeps
    // the id of the player's own stack, as the icon made from it goes out with the merge answer
    // below.
    Json::Value item;
    memberOf(item, "type") = static_cast<int>(ItemType::Fragment);
    memberOf(item, "code") = std::to_string(fragment.code);
    memberOf(item, "amount") = owned;
    memberOf(item, "id") = idOf(stack);
    memberOf(item, "demo") = true;
    const auto icon = IconTile::createStill(item);
    m_ui->mount("ui_icon", icon);
    showQualityName(m_ui->label("lbl_fragment"), fragment.name, describeItem(item).qlty);

    for (const char* name : {"ui_nb_count", "ui_nb_count2"})
        m_ui->setText(name, fmt::format("{}/{}", owned, fragment.size));
    // Both labels hold the same text, and one of them shows, depending on whether the merge is
    // possible.
    m_ui->show("ui_nb_count", !enough);
    m_ui->show("ui_nb_count2", enough);
    // Owning more than needed must not overfill the bar: 15 of 20 gives 75, and 30 of 20 gives
    // 100. The casts keep the division from dropping its fraction.
    m_ui->bar("ui_progress")
        .setPercent(enough ? 100 : 100 * static_cast<float>(owned) / static_cast<float>(fragment.size));
    m_ui->setText("ui_fnt_combain_coins", fragment.mergeCoins);
    m_ui->button("ui_btn_combine").setActive(enough);
    m_ui->onTap("ui_btn_combine",
                [this, icon] { close(Value::array(PopResultTips, ItemAction::MergeFragment, icon)); });
}

void ItemGetListTips::showRow(Widget& row, int index) const
{
    // The index just past the last stage is the note's row.
    const bool isStage = index < std::ssize(m_stages);
    row.show("ui_header", isStage);
    row.show("lbl_note", !isStage);
    if (isStage)
        return showStage(row, stageOf(m_stages[index]));
    showMarkup(row.label("lbl_note"), m_note);
    // The note has no stage behind it, and a tap would make goToStage index past the end of
    // m_stages.
    row.setTouchEnabled(false);
}

void ItemGetListTips::goToStage(int index)
{
    const PointBase& stage = stageOf(m_stages[index]);
    // While hard stages are closed to the player, the tap ends here and the pop-up stays open.
    if (stage.type == PointType::Hard && !isSystemOpen(Feature::HardLevel, "unlock_at"))
        return;
    const StagePlace place = placeOf(stage);
    // This pop-up has to go first, so that the pop after it applies to what lies below.
    close();
    // The item's own pop-up may still be open below.
    scenes().popScene(closedWithoutAction());
    // The last argument is read before the layer is replaced, so it names the layer that the
    // player came from.
    hub().replaceLayer("FightConfirm", Value::array(FightEntryKind::ItemSource, place.key, place.map, place.index,
                                                    hub().currentLayerName()));
}

} // namespace qen
