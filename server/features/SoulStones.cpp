// What is done with soul stones: feeding some to another, and mounting them in equipment.
#include "server/frame/Feature.h"
#include "server/hero/Gear.h"
#include "server/hero/Stones.h"
#include "server/hero/Views.h"

namespace qen::server {
namespace {

// Turns soul stones into experience for another stone, and puts them into or takes them out of
// slots in equipment. Pieces hold only the ids of their stones, while the stones themselves stay
// in the hero's own list. A stone to be fed or mounted must therefore pass looseStone, which turns
// down one that sits in a piece. Every reply carries the player, built after the change.
constexpr Rc NoSuchStone{2411};
constexpr Rc StoneMounted{2412};
constexpr Rc StoneAtMaxLevel{2413};
constexpr Rc NoSuchPiece{2414};
constexpr Rc SlotLocked{2415};
constexpr Rc WrongKindOfStone{2416};
constexpr Rc SlotEmpty{2417};

/// A changed stone or piece, with the figures that the hero's stones now give.
Json::Value withPlayer(Hero& hero, Json::Value changed)
{
    changed["player"] = playerJson(hero);
    return changed;
}

Stone& looseStone(Hero& hero, Id id)
{
    Stone& stone = found(findStone(hero, id), NoSuchStone);
    require(!isMounted(hero, id), StoneMounted);
    return stone;
}

/// Null at the highest level.
const SoulStone_update* nextLevelOf(const Tables& tables, const Stone& stone)
{
    if (stone.level >= tables.intSetting("soulstoneMaxLevel"))
        return nullptr;
    // Also null if the table has no row for the next level.
    return tables.m_soulStoneUpdateMap.find(SoulStone_update::keyOf(stone.code, stone.level + 1));
}

Json::Value devour(Call& call)
{
    // The stone that eats may be mounted; only its food has to be loose.
    Stone& stone = found(findStone(call.hero, call.params.id("id")), NoSuchStone);
    require(nextLevelOf(call.tables, stone) != nullptr, StoneAtMaxLevel);
    for (const Id id : call.params.ids("devourIds")) {
        require(id != stone.id, BadRequest);
        const Stone& food = looseStone(call.hero, id);
        // Food passes on the base value of its kind and all it has gathered itself: 50 and 120 add
        // 170.
        stone.exp += call.tables.m_soulStoneMap[food.code].baseExp + food.exp;
        removeStone(call.hero, id);
    }
    // Thresholds are totals and nothing is deducted, so one meal can give several levels. With
    // thresholds of 100 and 250 for the next two, 260 experience passes both.
    for (const SoulStone_update* next = nextLevelOf(call.tables, stone); next && next->exp <= stone.exp;
         next = nextLevelOf(call.tables, stone))
        ++stone.level;
    return withPlayer(call.hero, toJson(stone));
}

int slotIn(const Call& call, const Piece& piece)
{
    const int slot = call.params.number("slot");
    // The slot indexes both the piece's own slots and the table's list, so it must lie within
    // each.
    require(slot >= 0 && slot < StoneSlots && slot < std::ssize(call.tables.m_equipmentMap[piece.code].slot),
            BadRequest);
    return slot;
}

/// The stone that was in the slot goes back to the others.
Json::Value embed(Call& call)
{
    Piece& piece = found(findPiece(call.hero, call.params.id("id")), NoSuchPiece);
    const int slot = slotIn(call, piece);
    // The attach level decides how many slots are open: a count of 2 opens slots 0 and 1.
    require(slot < call.tables.m_equipmentAttachMap[EquipmentAttach::keyOf(piece.code, piece.attach)].slot, SlotLocked);
    const Stone& stone = looseStone(call.hero, call.params.id("soulstoneId"));
    require(call.tables.m_soulStoneMap[stone.code].effectType == call.tables.m_equipmentMap[piece.code].slot[slot],
            WrongKindOfStone);
    piece.slots[slot] = stone.id;
    return withPlayer(call.hero, toJson(call.hero, piece));
}

Json::Value pryOff(Call& call)
{
    Piece& piece = found(findPiece(call.hero, call.params.id("id")), NoSuchPiece);
    // A reference, so that clearing it empties the slot in the piece itself; 0 stands for an empty
    // slot.
    Id& held = piece.slots[slotIn(call, piece)];
    require(held != 0, SlotEmpty);
    held = 0;
    return withPlayer(call.hero, toJson(call.hero, piece));
}

const Feature::Registration Registered({
    .name = "soulStones",
    .services = {{"soulstone.devour", devour},
                 {"equipment.soulstone.embed", embed},
                 {"equipment.soulstone.pryoff", pryOff}},
});

} // namespace
} // namespace qen::server
