// The codes that item icons, item pop-ups and the screens below them hand to each other.
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

/// What an item's pop-up asks for with its result [PopResultTips, action, icon, amount]. The bag carries it out.
enum class ItemAction {
    None = PopResultClosed,
    SellEquipment = 201,
    SellSkillBook = 202,
    Equip = 203,
    SellMonsterSoul = 205,
    MergeFragment = 206,
    SellFragment = 207,
    Use = 208,
    SellCase = 209,
    SellKey = 210,
    SellAlmighty = 211,
    SellPowerMedicine = 212,
};

/// The result of a pop-up that was closed without an action.
inline Value closedWithoutAction()
{
    return Value::array(PopResultTips, ItemAction::None);
}

/// [PopResultTips, ResultsSeen]: the list of what a sweep or ten hunts brought was closed.
constexpr int ResultsSeen = 215;

/// The first element of the argument of "SellBooksTips", the quantity chooser.
enum class QuantityMode {
    Buy = 500,  ///< [Buy, diamonds each, code text, buys left or -1]; answers [PopResultShop, Buy, code text, count].
    Sell = 501, ///< [Sell, pieces owned, coins each, icon]
    Use = 502,  ///< [Use, usable count, 0, icon]
};

/// The first element of the argument of a layer that is opened for one item.
enum class ItemEntry {
    EquipmentPicked = 113,   ///< "StrengthenLayer" and "SuitLayer": [EquipmentPicked, chosen, icon]
    EquipmentFromTips = 116, ///< "StrengthenLayer": [EquipmentFromTips, chosen, icon, layer to return to]
    SkillPicked = 204,       ///< "SkillUpdateLayer": [SkillPicked, icon, layer to return to or ""]
};

/// What brought the rewards that "RewardAnimTips" or "RewardsViewTips" shows.
enum class RewardSource {
    Recast = 111,
    Decomposition = 112,
    FragmentMerged = 206,
    BoxOpened = 208,
    SuitBuilt = 213,
    SuitUpgraded = 214,
};

/// The result of "SoulstoneSelect": [SoulStonePicked, slot index, stone id].
constexpr int SoulStonePicked = 1305;

} // namespace qen
