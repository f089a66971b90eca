/*
 * Keeps the hero's stones, and the link by which pieces of equipment hold them: a stone's id in a
 * slot. The stone itself does not know where it is mounted, so isMounted and removeStone go
 * through the pieces.
 */
#include "server/hero/Stones.h"

#include "server/frame/Refusal.h"
#include "server/hero/Gear.h"

#include <algorithm>

namespace qen::server {

void Stone::fields(Fields& field)
{
    field("id", id);
    field("code", code);
    field("level", level);
    field("exp", exp);
}

Stone& addStone(Hero& hero, int code)
{
    require(hero.tables.m_soulStoneMap.contains(code), ServerFault);
    return hero.state<Stones>().all.emplace_back(Stone{.id = hero.newId(), .code = code});
}

Stone* findStone(Hero& hero, Id id)
{
    return findById(hero.state<Stones>().all, id);
}

void removeStone(Hero& hero, Id id)
{
    // Slots are emptied too, or a piece would keep the id of a stone that is gone.
    for (Piece& piece : hero.state<Gear>().pieces)
        std::ranges::replace(piece.slots, id, Id{0});
    std::erase_if(hero.state<Stones>().all, [id](const Stone& stone) { return stone.id == id; });
}

bool isMounted(Hero& hero, Id id)
{
    return std::ranges::any_of(hero.state<Gear>().pieces,
                               [id](const Piece& piece) { return std::ranges::count(piece.slots, id) > 0; });
}

} // namespace qen::server
