// Any item, whatever its type: how its JSON is read, where the bag keeps it and what the tables say about it.
#pragma once

#include "data/ItemType.h"
#include "engine/io/Json.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qen {

class StaticData;

/// A code as text and as a number, whichever of the two it was sent as.
std::string asCodeText(JsonView code);
int asCode(JsonView code);

ItemType typeOf(JsonView item);
std::uint64_t idOf(JsonView item);
/// The "code" of an item, a stage, an offer or any other entry.
int codeOf(JsonView entry);
std::string codeTextOf(JsonView entry);

/// The position of the first entry of an array with that "id" or "code", or -1, at which a JsonView reads null.
int indexOfId(JsonView array, std::uint64_t id);
int indexOfCode(JsonView array, int code);

/// A type of item that the bag holds.
struct BagKind {
    ItemType type;
    std::string_view section;    ///< Its list in the player-state store. Equipment has one list per body position.
    std::string_view initMember; ///< Its list in the reply to "player.getInit".
};

inline constexpr std::array<BagKind, 8> BagKinds{{
    {ItemType::Equipment, "equipments", "equipments"},
    {ItemType::SkillBook, "skillBooks", "skillBooks"},
    {ItemType::MonsterSoul, "monsterSoul", "stuffs"},
    {ItemType::Fragment, "fragments", "fragments"},
    {ItemType::Case, "case", "treasureBoxs"},
    {ItemType::Key, "key", "treasureBoxKeys"},
    {ItemType::Almighty, "almightys", "almightys"},
    {ItemType::PowerMedicine, "powerMedicines", "powerMedicines"},
}};

/// Null for the types that are not kept in the bag: skills, currencies and soul stones.
const BagKind* bagKindOf(ItemType type);

/// What the records of all item types have in common.
struct ItemFacts {
    bool known = false; ///< False, and all else empty, for a currency and for a code without a record.
    std::string name;
    std::string icon;
    std::string desc;
    int qlty = 0;
    int sellCoins = 0; ///< For an equipment, before its level and grade count.
};

/// A skill takes its name, icon and quality from its category; a fragment its icon and quality from what it makes.
ItemFacts describeItem(const StaticData& data, ItemType type, int code);
/// By the client's tables.
ItemFacts describeItem(JsonView item);

} // namespace qen
