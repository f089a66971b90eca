// The way by which the player comes to a fight. It is the first element of the enter arguments of
//
//     "PointLayer"     [Normal, Hard or Activity, map code, points key]
//     "FightConfirm"   [Normal, Hard or Activity, points key, map code, stage index]
//                      [ItemSource, points key, map code, stage index, the layer to return to]
//                      [ChallengeScore, stage code]
//     "AssistLayer"    [kind, stage code, grade], for the Tower followed by the defender's IntegerU64
//     "RankingLayer"   (its third element)
//
// Codes and keys are strings there.
#pragma once

namespace qen {

enum class FightEntryKind {
    None = 0,
    Normal = 100,
    Hard = 101,
    Activity = 102,
    /// A stage opened from the list of places where an item drops.
    ItemSource = 106,
    ChallengeScore = 108,
    Tower = 109,
};

/// The keys of the section "points" that are no world's code. "MapLayer" is entered with a key.
namespace PointsKey {
constexpr const char* Hard = "hard";
constexpr const char* Activity = "activity";
} // namespace PointsKey

} // namespace qen
