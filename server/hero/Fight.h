// A fight from its prepare request to its report, the same for stages, the tower and the score challenge.
// A hero has one fight at a time; it is known by its seed and can be ended once.
#pragma once

#include "server/frame/Feature.h"
#include "server/hero/Figures.h"

namespace qen::server {

// The codes that the screens before a fight know.
constexpr Rc PowerLack{501};
constexpr Rc BagLack{502};
constexpr Rc StageLocked{503};
constexpr Rc TryLack{504};
constexpr Rc WrongData{506};
constexpr Rc LevelLack{507};
constexpr Rc TimeLack{508};

/// Grades run from 1 (E) to 8 (SSS).
constexpr int GradeS = 6;

struct Fight {
    static constexpr const char* Name = "fight";
    /// Empty while there is no fight.
    std::string seed;
    int stage = 0;
    Id assistant = 0;

    void fields(Fields& field);
};

/// The figures that the result screen reports.
struct FightReport {
    int oper = 0;   ///< The score of the notes.
    int reward = 0; ///< The score of the damage dealt and avoided.
    int loot = 0;
    int combo = 0;
    int perfect = 0;
    int cool = 0;
    int good = 0;
    int miss = 0;
    int damage = 0;
    int skillCasts = 0;

    int notes() const { return perfect + cool + good + miss; }
    int total() const { return oper + reward; }
};

/// What a hero adds to the stats of whoever chooses him or her as assistant.
Stats assistOf(Hero& assistant);

/// Starts a fight against the stage's monster, with the assistant that the parameter "friendId" names, if any.
/// Returns the prepare reply's data. The second form gives the monster other figures than its record's.
Json::Value beginFight(Call& call, const PointBase& stage);
Json::Value beginFight(Call& call, const PointBase& stage, const Stats& monsterStats);

/// Ends the fight that the parameter "seed" names; refuses with `unknown` when that is not the one under way.
Fight endFight(Call& call, Rc unknown = WrongData);
/// The friend points that having had an assistant is worth.
void thankAssistant(Hero& hero, const Fight& fight);

/// Reads a finish request. Refuses figures that no battle can give and caps those that the stage limits.
FightReport readReport(const Call& call, const PointBase& stage);
/// Tallies a won fight's combo, Perfects, damage, skill casts, score and grade.
void recordDeeds(Hero& hero, const FightReport& report, int grade);

/// The note score of a battle in which every one of so many notes is Perfect.
int flawlessScore(int notes);
/// By how much of the best possible score was reached.
int gradeOf(int score, int bestPossible);
int operGrade(const FightReport& report);
int totalGrade(const FightReport& report, const PointBase& stage);

} // namespace qen::server
