/*
 * Carries rewards from a reply's JSON into the player's bag, and turns the same JSON into icons
 * and floating gains. On the bag side each item is looked up in its list, merged or appended, and
 * the list is sorted again. On the display side every icon comes from showReward(), which the
 * mounting helpers and AnimNode share. A SubItem is first converted to JSON, so both forms of a
 * reward take one path.
 */
#include "common_widget/reward/PublicUtility.h"

#include "common_widget/item/IconTile.h"
#include "common_widget/item/RewardsIcon.h"
#include "common_widget/reward/AnimNode.h"
#include "core/GameManager.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"
#include "engine/io/Format.h"

#include <algorithm>
#include <array>

namespace qen {
namespace {

struct Gain {
    RewardAnimFlags flag;
    std::string_view attribute;
    ItemType type;
};

/// In the order in which they float.
constexpr std::array<Gain, 6> Gains{{
    {GainCoins, "coins", ItemType::Coins},
    {GainMgp, "mgp", ItemType::Mgp},
    {GainCny, "cny", ItemType::Cny},
    {GainSbp, "sbp", ItemType::Sbp},
    {GainWhitePowder, "whitePowder", ItemType::WhitePowder},
    {GainGoldenPowder, "goldenPowder", ItemType::GoldenPowder},
}};

/// The position of the stack that a reward adds to, or -1.
int indexOfStack(JsonView list, JsonView reward)
{
    // The key depends on the type: books are matched by id, and whatever is not named here by
    // code. Equipment with id 0 matches nothing and is appended.
    switch (typeOf(reward)) {
    // Pieces never stack, but one that the bag holds already (a refresh may have brought it before the reward's own
    // reply) is the same piece, and is not to be there twice.
    case ItemType::Equipment: return idOf(reward) != 0 ? indexOfId(list, idOf(reward)) : -1;
    case ItemType::SkillBook: return indexOfId(list, idOf(reward));
    default: return indexOfCode(list, codeOf(reward));
    }
}

/// A reward's "amount" is the stack's new total; only a material may come without one, and is then one more.
bool isOneMore(JsonView reward)
{
    return typeOf(reward) == ItemType::MonsterSoul && reward["amount"].asInt() == 0;
}

void merge(Json::Value& stack, JsonView reward)
{
    // Read before the stack is overwritten, because replacing the whole record would lose the mark
    // of an item that was new already.
    const bool wasNew = JsonView(stack)["newGoods"].asBool();
    // A material without an amount only raises the total, from 4 to 5 say, and the rest of the
    // stored record stays. The sum is made in 64 bits so that it can't overflow an int.
    if (isOneMore(reward))
        memberOf(stack, "amount") = std::int64_t{JsonView(stack)["amount"].asInt()} + 1;
    else
        stack = reward.value();
    if (wasNew)
        memberOf(stack, "newGoods") = true;
}

void append(Json::Value& list, JsonView reward)
{
    ItemJson entry = reward.value();
    memberOf(entry, "newGoods") = true;
    // There is no stack to add to here, so "one more" becomes a total of 1.
    if (isOneMore(reward))
        memberOf(entry, "amount") = 1;
    appendTo(list, std::move(entry));
}

IconPtr makeTile(JsonView item, ScrollPane* table)
{
    const auto tile = make<IconTile>();
    tile->setEquipmentData(item);
    tile->setDemo();
    tile->drawIconTile(IconClickMode::Tips, table);
    tile->updateStatus(IconStatus::UpgradeArrow, false);
    // The tile's own amount is turned off because showReward() adds a badge from "count". "amount"
    // is the new total of the stack, not what was gained.
    tile->updateStatus(IconStatus::Amount, false);
    return tile;
}

IconPtr makeRewardsIcon(JsonView item, ScrollPane* table)
{
    const auto icon = make<RewardsIcon>();
    icon->setData(item, table);
    return icon;
}

void addCount(Node& icon, int count)
{
    constexpr float Room = 72;
    constexpr int CountZOrder = 4;
    const auto label = make<DigitLabel>("all_ui_layout_res/ui_num_item.png", std::to_string(count));
    label->setAnchor({1, 0.5F});
    label->setPosition(Room / 2, -27);
    // Shrinks wide numbers and never enlarges narrow ones: a label 144 wide is scaled by 72 / 144
    // = 0.5, one 40 wide by 72 / 72 = 1.
    label->setScale(Room / std::max(label->size().width, Room));
    icon.addChild(label, CountZOrder);
}

} // namespace

void PublicUtility::dealWithRewards(JsonView item)
{
    const ItemType type = typeOf(item);
    // Types without a bag kind have no list to go into, so this check must come before
    // getItemMap().
    if (!bagKindOf(type))
        return;
    Json::Value& list = player().getItemMap(item);
    if (const int index = indexOfStack(list, item); index >= 0)
        merge(list[index], item);
    else
        append(list, item);
    // Sorting comes last, as it may move entries and the index found above would then point to
    // another one.
    player().sort(list, DataManager::bagSortRule(type));
}

void PublicUtility::dealWithAllRewards(JsonView items)
{
    for (const JsonView item : items)
        dealWithRewards(item);
}

void PublicUtility::recevieReward(JsonView data)
{
    // "rewards" wins when a reply has both; the single "reward" is read only if the array is
    // absent or null.
    if (data["rewards"].isNull())
        dealWithRewards(data["reward"]);
    else
        dealWithAllRewards(data["rewards"]);
}

ItemJson PublicUtility::getJsonBySbuItem(const SubItem& item)
{
    ItemJson json;
    json["code"] = std::to_string(item.code);
    json["type"] = static_cast<int>(item.type);
    json["count"] = item.amount;
    return json;
}

IconPtr PublicUtility::showReward(JsonView item, bool clickable, std::optional<int> priority, ScrollPane* table)
{
    // Whatever the bag can hold gets a full item tile, the rest a plain rewards icon.
    IconPtr icon = bagKindOf(typeOf(item)) ? makeTile(item, table) : makeRewardsIcon(item, table);
    setRewardTouchState(*icon, clickable);
    if (priority)
        icon->setPriority(*priority);
    // A count of 1, 0 or none draws no badge. AnimNode and SimpleTips rely on this to suppress it
    // by changing "count".
    if (const int count = item["count"].asInt(); count > 1)
        addCount(*icon, count);
    return icon;
}

IconPtr PublicUtility::showReward(const SubItem& item, bool clickable)
{
    return showReward(getJsonBySbuItem(item), clickable);
}

void PublicUtility::setRewardTouchState(IconNode& icon, bool clickable)
{
    if (clickable)
        icon.enabled();
    else
        icon.disenabled();
}

void PublicUtility::showRewardsAnim(JsonView rewards, int flags)
{
    constexpr int GainZOrder = 60;
    const NodePtr container = scenes().getCurAnimNode();
    if (!container)
        return;

    // Shared by all launches, so that the gains queue up behind the rewards: two rewards take
    // turns 0 and 1, and the first gain turn 2.
    int turn = 0;
    const auto launch = [&](JsonView reward) { container->addChild(make<AnimNode>(reward, turn++), GainZOrder); };
    if (rewards.isObject())
        launch(rewards);
    for (const JsonView reward : rewards)
        launch(reward);
    // A gain floats only if its flag is set and the player's "attadd" section has a positive
    // number for it. Flags of 5 (1 + 4) ask for coins and mgp, in the order of the table and not
    // of the flag values.
    for (const Gain& gain : Gains)
        if (const int count = player().section("attadd")[gain.attribute].asInt(); (flags & gain.flag) != 0 && count > 0)
            launch(getJsonBySbuItem({gain.type, SubItem::NoCode, count}));
}

std::string PublicUtility::getGradeStr(int grade)
{
    constexpr std::array Letters{"", "E", "D", "C", "B", "A", "S", "SS", "SSS"};
    // Grade 0 is within the range but maps to an empty string, so that 1 gives "E" and 8 gives
    // "SSS".
    return grade >= 0 && grade < std::ssize(Letters) ? Letters[grade] : "";
}

void grantRewards(JsonView data)
{
    PublicUtility::recevieReward(data);
    if (data["player"].isObject())
        game().updatePlayerInfo(data["player"]);
}

IconPtr mountReward(Widget& ui, std::string_view slot, JsonView item, bool clickable)
{
    IconPtr icon = PublicUtility::showReward(item, clickable);
    ui.mount(slot, icon);
    return icon;
}

IconPtr mountReward(Widget& ui, std::string_view slot, const SubItem& item, bool clickable)
{
    return mountReward(ui, slot, PublicUtility::getJsonBySbuItem(item), clickable);
}

void mountRewards(Widget& ui, std::string_view slots, JsonView items, bool clickable)
{
    // The slot numbered 0 decides where the layout starts counting. Items are always taken from 0:
    // if the slots start at 1, item 0 goes to slot 1.
    const int first = ui.find(formatText(slots, 0)) ? 0 : 1;
    std::string previous;
    for (int index = 0;; ++index) {
        const std::string slot = formatText(slots, first + index);
        // A pattern without a placeholder gives the same name each time. Comparing it with the
        // previous one ends the loop after that single slot, where the search for a missing slot
        // alone would never end.
        if (slot == previous || !ui.find(slot))
            return;
        const bool filled = !items[index].isNull();
        // An index past the last item reads as null, so the slot is emptied as well as hidden and
        // keeps no icon from an earlier fill.
        ui.mount(slot, filled ? PublicUtility::showReward(items[index], clickable) : nullptr);
        ui.show(slot, filled);
        previous = slot;
    }
}

void mountRewards(Widget& ui, std::string_view slots, std::span<const SubItem> items, bool clickable)
{
    Json::Value all;
    for (const SubItem& item : items)
        appendTo(all, PublicUtility::getJsonBySbuItem(item));
    // With no items `all` is still null, and every slot is hidden.
    mountRewards(ui, slots, all, clickable);
}

} // namespace qen
