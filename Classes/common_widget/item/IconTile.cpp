/*
 * A tile is drawn from its own copy of the item, so the data must be set before drawIconTile
 * builds the picture, marks, frame and amount. Drawing starts from nothing each time, and badges
 * such as the level or the new logo have to be asked for again afterwards. updateStatus then only
 * shows or hides what drawing has made. A tap is answered according to the mode given at drawing,
 * and the tile hands itself to the screen that it opens.
 */
#include "common_widget/item/IconTile.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "common_widget/item/Quality.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

// The cover for a level that is too high lies under the frame, while marks and badges lie over it.
enum ZOrder { CoverZ = 1, FrameZ = 3, MarkZ = 4, BadgeZ = 5 };

/// Empty for an item without a pop-up. A fragment has that of what it merges into.
std::string_view tipsNameOf(ItemType type, int code)
{
    using enum ItemType;
    switch (type) {
    case Skill: return "SkillTips";
    case Equipment: return "EquipmentTips";
    case SkillBook: return "SkillBooksTips";
    case MonsterSoul: return "MonsterSoulTips";
    case Almighty: return "AlmightysTips";
    case Case:
    case Key:
    case PowerMedicine: return "ItemUseTips";
    case Fragment: {
        const ItemType made = tables().m_fragmentMap[code].itemType;
        // The recursion goes one step at most: the three types let through here return their names
        // without looking at the code, so 0 will do.
        return made == Equipment || made == SkillBook || made == Almighty ? tipsNameOf(made, 0) : "";
    }
    default: return {};
    }
}

/// A soul stone has a record too, but a tile of its own.
ItemFacts factsOf(JsonView item)
{
    return typeOf(item) == ItemType::SoulStone ? ItemFacts{} : describeItem(item);
}

// Accepts null, since a tile has no amount label for a single item and no new badge until one is
// asked for.
void setShown(const NodePtr& node, bool shown)
{
    if (node)
        node->setVisible(shown);
}

} // namespace

IconTilePtr IconTile::create(JsonView item, IconClickMode mode, bool levelLock)
{
    auto tile = make<IconTile>();
    tile->setEquipmentData(item);
    tile->drawIconTile(mode, nullptr, levelLock);
    return tile;
}

IconTilePtr IconTile::createStill(JsonView item)
{
    auto tile = create(item);
    // Must follow create, which makes the touchable button and may show the arrow. Drawing the
    // tile again would bring both back.
    tile->disenabled();
    tile->updateStatus(IconStatus::UpgradeArrow, false);
    tile->updateStatus(IconStatus::Amount, false);
    return tile;
}

void IconTile::setEquipmentData(JsonView item)
{
    if (!item.isNull())
        m_item = item.value();
}

void IconTile::drawIconTile(IconClickMode mode, ScrollPane* table, bool levelLock)
{
    m_mode = mode;
    removeAllChildren();
    // These may stay unset in this drawing. Cleared, they do not keep removed nodes, and showLevel
    // and showNewLogo, which do nothing while their badge exists, can add it anew.
    m_picture = m_amount = m_levelBadge = m_newBadge = nullptr;

    const ItemFacts facts = factsOf(m_item);
    if (!facts.icon.empty())
        m_picture = add<Sprite>("icon/" + facts.icon);
    m_equippedMark = addMark("all_ui_layout_res/share_ui_img_e.png");
    m_upgradeArrow = addMark("all_ui_layout_res/share_img_arrow_iceblue.png");
    m_lockMark = addMark("all_ui_layout_res/skill_ui_img_lock.png");
    addFrame(facts.qlty);
    addAmount();
    setTable(table);

    if (typeOf(m_item) == ItemType::Equipment) {
        // Comes after the marks are made, because it may show the upgrade arrow.
        compareWithWorn(levelLock);
        showGrade();
    }
}

NodePtr IconTile::addMark(const std::string& picture)
{
    const auto mark = make<Sprite>(picture);
    // All marks share the upper left corner, so two shown together would cover each other.
    mark->setPosition(-25, 25);
    mark->setVisible(false);
    addChild(mark, MarkZ);
    return mark;
}

void IconTile::addFrame(int qlty)
{
    const JsonView item = m_item;
    const int suit = typeOf(item) == ItemType::Equipment ? item["suit"].asInt() : Suit::None;
    std::string_view variant;
    if (typeOf(item) == ItemType::Fragment)
        variant = "_f";
    else if (suit == Suit::Upgraded)
        variant = "_s";
    // The frame, not the picture, is the button that takes the taps.
    addButton(qualityBorder(qlty, variant), "item_" + codeTextOf(item), FrameZ);
    if (suit > Suit::None)
        Armature::playOn(*this, "anim_iconlight", {}, {}, MarkZ);
}

void IconTile::addAmount()
{
    const JsonView item = m_item;
    const int amount = item[item["demo"].asBool() ? "count" : "amount"].asInt();
    // A single item shows no number, and a fragment gets its count from showFragCount instead.
    if (amount <= 1 || typeOf(item) == ItemType::Fragment)
        return;
    m_amount = make<DigitLabel>("all_ui_layout_res/ui_num_item.png", std::to_string(amount));
    // Anchored at its lower right, so a longer number grows to the left and stays within the
    // tile's right edge at 40.
    m_amount->setAnchor({1, 0});
    m_amount->setPosition(36, -38);
    addChild(m_amount, MarkZ);
}

void IconTile::compareWithWorn(bool levelLock)
{
    const Equipment* record = tables().m_equipmentMap.find(codeOf(m_item));
    if (!record)
        return;
    // A worn piece heads its list.
    if (const JsonView first = player().section("equipments")[record->bodyPos][0]; !first.isNull())
        updateStatus(IconStatus::UpgradeArrow,
                     !player().isWeared(first) || tables().m_equipmentMap[codeOf(first)].score < record->score);
    // A hero of exactly the required level may use the piece: for level 10, the cover shows at 9
    // and not at 10.
    if (levelLock && player().attribute("level").asInt() < record->userLevel)
        addChild(make<Sprite>("all_ui_layout_res/shop_ui_img_equipment_disabled.png"), CoverZ);
}

void IconTile::showLevel()
{
    const JsonView item = m_item;
    // An item with id 0 gets no level, and a second call adds no second badge.
    if (m_levelBadge || idOf(item) == 0)
        return;
    // A skill's level is derived from its code, while other items carry theirs as a member.
    const int level = typeOf(item) == ItemType::Skill ? Skill::levelOf(codeOf(item)) : item["level"].asInt();

    m_levelBadge = make<Node>();
    m_levelBadge->setPosition(36, -28);
    addChild(m_levelBadge, BadgeZ);
    const auto number =
        m_levelBadge->add<DigitLabel>("all_ui_layout_res/icon_lv_number.png", std::to_string(std::max(level, 1)));
    number->setAnchor({1, 0.5F});
    const auto word = m_levelBadge->add<Sprite>("all_ui_layout_res/icon_img_lv.png");
    word->setAnchor({1, 0.5F});
    // Needs the finished number's width. A number 18 wide reaches from -18 to 0, so the word ends
    // at -16 and overlaps it by 2 points.
    word->setX(2 - number->size().width);
}

void IconTile::showGrade()
{
    constexpr int GradeTag = 100;
    const int grade = JsonView(m_item)["attach"].asInt();
    if (grade < 1)
        return;
    const auto badge = make<Sprite>("all_ui_layout_res/icon_grade_bg.png");
    badge->setAnchor({0, 0.5F});
    badge->setPosition(2, 34);
    badge->add<DigitLabel>("all_ui_layout_res/equipment_tips_nb_grade.png", fmt::format("/{}", grade))
        ->setPosition(badge->size().center());
    // The tag lets a repeated call replace the badge instead of stacking another on it;
    // drawIconTile has already called this for equipment.
    removeChildByTag(GradeTag);
    addChild(badge, BadgeZ, GradeTag);
}

void IconTile::showFragCount()
{
    // Compares the pieces owned with the number that a merge takes. The helper also sets this
    // tile's own tag to that number.
    if (typeOf(m_item) == ItemType::Fragment)
        addHaveNeedBadge(*this, JsonView(m_item)["amount"].asInt(), tables().m_fragmentMap[codeOf(m_item)].size);
}

void IconTile::showNewLogo()
{
    if (m_newBadge || !JsonView(m_item)["newGoods"].asBool())
        return;
    m_newBadge = make<Sprite>("all_ui_layout_res/bag_ui_img_new.png");
    m_newBadge->setPosition(26, 38);
    // Hung by its top right, so that it stays inside the tile, where a list's edge cannot cut it.
    m_newBadge->setAnchor({0.75F, 0.75F});
    // One round lasts half a second. The two turns of 5 degrees cancel out and the scale returns
    // to 1, so the badge does not drift however long it runs.
    m_newBadge->runAction(forever(sequence(delay(0.3F), spawn(rotateBy(0.1F, 5), scaleTo(0.1F, 1.1F)),
                                           spawn(rotateBy(0.1F, -5), scaleTo(0.1F, 1)))));
    addChild(m_newBadge, BadgeZ);
}

void IconTile::removeNewLogo()
{
    if (!JsonView(m_item)["newGoods"].asBool())
        return;
    // The tile holds only a copy, so the flag is cleared both here and in the player's entry.
    // Otherwise a tile made from that entry later would show the badge again.
    memberOf(m_item, "newGoods") = false;
    if (Json::Value* entry = player().findItem(m_item))
        memberOf(*entry, "newGoods") = false;
    setShown(m_newBadge, false);
}

void IconTile::updateStatus(IconStatus kind, bool show)
{
    constexpr Color LockedTint{128, 128, 128};
    switch (kind) {
    case IconStatus::Equipped: return setShown(m_equippedMark, show);
    case IconStatus::Amount: return setShown(m_amount, show);
    case IconStatus::UpgradeArrow:
        // The bobbing starts only when the arrow is shown, and showing it again restarts it from
        // its resting place.
        if (show && m_upgradeArrow)
            bob(*m_upgradeArrow);
        return setShown(m_upgradeArrow, show);
    case IconStatus::Locked:
        // An item without an icon has no picture to tint, but its lock still shows.
        if (m_picture)
            m_picture->setColor(show ? LockedTint : White);
        return setShown(m_lockMark, show);
    }
}

void IconTile::onClick()
{
    const auto self = share(*this);
    switch (m_mode) {
    case IconClickMode::Tips: return openTips();
    case IconClickMode::SkillTips: return scenes().pushScene("SkillTips", self);
    case IconClickMode::SkillUpgrade:
        // The skill and equipment modes do nothing for an empty or unsuitable item, whereas the
        // pop-up modes leave the current layer in place and open on top.
        if (!m_item.isNull())
            hub().replaceLayer("SkillUpdateLayer", Value::array(ItemEntry::SkillPicked, self, ""));
        return;
    case IconClickMode::Strengthen:
    case IconClickMode::Suit:
        if (typeOf(m_item) == ItemType::Equipment)
            hub().replaceLayer(m_mode == IconClickMode::Suit ? "SuitLayer" : "StrengthenLayer",
                               Value::array(ItemEntry::EquipmentPicked, true, self));
        return;
    }
}

void IconTile::openTips()
{
    // Only a tile that was given the new badge marks its item as seen. This happens even if the
    // item has no pop-up to open.
    if (m_newBadge)
        removeNewLogo();
    if (const auto name = tipsNameOf(typeOf(m_item), codeOf(m_item)); !name.empty() && factsOf(m_item).known)
        scenes().pushScene(name, share(*this));
}

} // namespace qen
