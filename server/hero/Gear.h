// The hero's equipment: the pieces in the bag, which of them are worn, and the room for them.
#pragma once

#include "server/frame/Hero.h"

#include <array>
#include <list>

namespace qen::server {

constexpr int BodyPositions = 6;
constexpr int StoneSlots = 3;

enum class Suit { None, Built, Upgraded };

struct Piece {
    Id id = 0;
    int code = 0;
    int level = 1;
    /// Its grade.
    int attach = 0;
    Suit suit = Suit::None;
    /// The soul stones mounted in it.
    std::array<Id, StoneSlots> slots{};

    void fields(Fields& field);
};

struct Gear {
    static constexpr const char* Name = "gear";

    /// A list, so that a reference to a piece outlives the adding and removing of others.
    std::list<Piece> pieces;
    /// By body position.
    std::array<Id, BodyPositions> worn{};
    /// Room bought or won, beyond everybody's.
    int extraRoom = 0;

    void fields(Fields& field);
};

/// Rewards are never turned away: a full bag only keeps the hero from fighting for more.
Piece& addPiece(Hero& hero, int code);
/// Null when the hero has no such piece.
Piece* findPiece(Hero& hero, Id id);
/// Also takes it off; its soul stones stay with the hero.
void removePiece(Hero& hero, Id id);

/// In place of the piece worn at its body position.
void wear(Hero& hero, const Piece& piece);
bool isWorn(Hero& hero, const Piece& piece);
/// Neither worn nor worked on, so that it may go without the player choosing it.
bool isSpare(Hero& hero, const Piece& piece);
std::vector<const Piece*> wornPieces(Hero& hero);

/// What level-ups are paid in.
struct LevelCost {
    int coins = 0;
    int mgps = 0;
};

/// Of bringing an equipment from the level below to `level`; in single precision, as the client previews it.
LevelCost levelUpCost(const Tables& tables, int code, int level);
/// All that its level-ups have cost.
LevelCost investedIn(const Tables& tables, const Piece& piece);
/// What a sale pays for its level-ups, on top of the record's base prices.
LevelCost resaleBonus(const Tables& tables, const Piece& piece);

int bagLimit(Hero& hero);
bool isBagFull(Hero& hero);

} // namespace qen::server
