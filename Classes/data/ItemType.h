// The kinds of things a player can own, win or pay with, numbered as in the tables and in the server's replies.
#pragma once

namespace qen {

enum class ItemType {
    Skill = 0,
    Equipment = 1,
    SkillBook = 2,
    Exp = 3,
    Coins = 4,
    Power = 5,
    Sbp = 6,
    Cny = 7, ///< Diamonds.
    Fbp = 8, ///< Friendship points.
    Mgp = 9,
    MonsterSoul = 10,
    Bag = 11, ///< More room in the bag.
    Fragment = 12,
    Case = 13, ///< A treasure box.
    Key = 14,
    Almighty = 15, ///< A universal item, which stands in for another of its type and quality.
    PowerMedicine = 16,
    WhitePowder = 17,
    GoldenPowder = 18,
    SoulStone = 19,
    Sign1 = 20,
    Sign2 = 21,
    Sign3 = 22,
    Placeholder = 999,
};

/// The types that a table's item list writes as "type:amount", without a code.
constexpr bool isAmountOnly(ItemType type)
{
    return (type >= ItemType::Exp && type <= ItemType::Mgp) ||
           (type >= ItemType::WhitePowder && type <= ItemType::Sign3);
}

/// One entry of a table's list of rewards or costs.
struct SubItem {
    /// The code of every amount-only entry.
    static constexpr int NoCode = -999;

    ItemType type = ItemType::Placeholder;
    int code = 0;
    int amount = 0;

    bool operator==(const SubItem&) const = default;
};

} // namespace qen
