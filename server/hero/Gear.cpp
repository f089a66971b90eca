/*
 * Manages the pieces a hero owns, the ids worn by body position, and the prices tied to piece
 * levels. Worn pieces stay in the bag's list, and `worn` merely refers to them by id, with 0 for a
 * bare position; removal therefore has to clear both.
 */
#include "server/hero/Gear.h"

#include "server/frame/Refusal.h"

#include <algorithm>

namespace qen::server {

void Piece::fields(Fields& field)
{
    field("id", id);
    field("code", code);
    field("level", level);
    field("attach", attach);
    field("suit", suit);
    field("slots", slots);
}

void Gear::fields(Fields& field)
{
    field("pieces", pieces);
    field("worn", worn);
    field("extraRoom", extraRoom);
}

Piece& addPiece(Hero& hero, int code)
{
    // Checked before anything is added, so an unknown code leaves the bag untouched.
    require(hero.tables.m_equipmentMap.contains(code), ServerFault);
    return hero.state<Gear>().pieces.emplace_back(Piece{.id = hero.newId(), .code = code});
}

Piece* findPiece(Hero& hero, Id id)
{
    return findById(hero.state<Gear>().pieces, id);
}

void removePiece(Hero& hero, Id id)
{
    Gear& gear = hero.state<Gear>();
    std::ranges::replace(gear.worn, id, Id{0});
    std::erase_if(gear.pieces, [id](const Piece& piece) { return piece.id == id; });
}

void wear(Hero& hero, const Piece& piece)
{
    // at() throws for a body position outside 0 to 5. The piece worn there before stays in the
    // bag.
    hero.state<Gear>().worn.at(hero.tables.m_equipmentMap[piece.code].bodyPos) = piece.id;
}

bool isWorn(Hero& hero, const Piece& piece)
{
    return std::ranges::count(hero.state<Gear>().worn, piece.id) > 0;
}

bool isSpare(Hero& hero, const Piece& piece)
{
    return !isWorn(hero, piece) && piece.level == 1 && piece.attach == 0 && piece.suit == Suit::None &&
           piece.slots == Piece().slots;
}

std::vector<const Piece*> wornPieces(Hero& hero)
{
    std::vector<const Piece*> pieces;
    for (const Id id : hero.state<Gear>().worn) {
        if (const Piece* piece = findPiece(hero, id))
            pieces.push_back(piece);
    }
    return pieces;
}

LevelCost levelUpCost(const Tables& tables, int code, int level)
{
    const Equipment& record = tables.m_equipmentMap[code];
    const EquipmentUpdate& factors = tables.m_equipmentUpdateMap[level];
    return {.coins = static_cast<int>(static_cast<float>(record.updateCoins) * factors.coins),
            .mgps = static_cast<int>(static_cast<float>(record.updateMgps) * factors.mgps)};
}

// Starts at 2 because pieces begin at level 1, which costs nothing. Each level's cost is cut to
// whole numbers before it is summed.
LevelCost investedIn(const Tables& tables, const Piece& piece)
{
    LevelCost total;
    for (int level = 2; level <= piece.level; ++level) {
        const LevelCost cost = levelUpCost(tables, piece.code, level);
        total.coins += cost.coins;
        total.mgps += cost.mgps;
    }
    return total;
}

LevelCost resaleBonus(const Tables& tables, const Piece& piece)
{
    const LevelCost invested = investedIn(tables, piece);
    // Halves round down: 251 coins invested bring back 125.
    return {invested.coins / 2, invested.mgps / 2};
}

int bagLimit(Hero& hero)
{
    return hero.tables.intSetting("bagLimit") + hero.state<Gear>().extraRoom;
}

bool isBagFull(Hero& hero)
{
    // Worn pieces count too, and rewards may have carried the number past the limit, hence not a
    // test for equality.
    return std::ssize(hero.state<Gear>().pieces) >= bagLimit(hero);
}

} // namespace qen::server
