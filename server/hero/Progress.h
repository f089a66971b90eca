// The stages that are open to a hero, and how well each has been played.
#pragma once

#include "server/frame/Hero.h"

#include <map>

namespace qen::server {

struct StageProgress {
    /// The best total grade; 0 until the stage is won.
    int grade = 0;
    int bestOper = 0;
    int bestTotal = 0;
    /// The stage's special mark has been won.
    bool sbp = false;

    void fields(Fields& field);
};

struct Progress {
    static constexpr const char* Name = "progress";
    /// By stage code. A normal or hard stage is open when it is here; an activity stage enters when it is won.
    std::map<int, StageProgress> stages;

    void fields(Fields& field) { field("stages", stages); }
};

/// Null while the stage is locked.
StageProgress* findProgress(Hero& hero, int stage);
bool hasWon(Hero& hero, int stage);
/// The code of the normal stage that was opened last.
int newestStage(Hero& hero);

/// A stage is earned by winning the one that leads to it; a hard world's first, by winning all of its normal twin.
bool isEarned(Hero& hero, const PointNormal& stage);
/// Opens whatever the stages won so far have earned, which for a new hero is the first. Returns those that are new.
std::vector<const PointNormal*> openEarnedStages(Hero& hero);

} // namespace qen::server
