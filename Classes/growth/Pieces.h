// What the bag, the pop-ups and the forge all need to know about a piece of equipment.
#pragma once

#include "data/records/ItemRecords.h"
#include "engine/io/Json.h"

#include <array>

namespace qen {

/// The five figures of a hero or a piece, in the order in which they are listed.
inline constexpr std::array FigureNames = {"atk", "matk", "def", "mdef", "hp"};
constexpr int FigureCount = FigureNames.size();
using FigureValues = std::array<int, FigureCount>;

/// From green on a piece can join a suit, and from blue on it has slots for soul stones.
constexpr int GreenQuality = 2;
constexpr int BlueQuality = 3;

/// Those of a new piece of that kind.
FigureValues baseFiguresOf(const Equipment& record);
/// The record of the piece's present grade, or of one that is so many higher.
const EquipmentAttach& gradeOf(JsonView piece, int higher = 0);
/// It has a level, a grade or a suit to take back.
bool isWorthRecasting(JsonView piece);

} // namespace qen
