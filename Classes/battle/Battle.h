// Everything that belongs to one battle. It is made on entering the battle scene and dropped on leaving it, so that
// nothing of a battle can reach the next.
#pragma once

#include "battle/BattleClock.h"
#include "battle/rules/Chart.h"
#include "battle/rules/Combat.h"
#include "battle/views/HitView.h"
#include "battle/views/JudgementView.h"
#include "battle/views/LaneView.h"
#include "battle/views/MonsterView.h"
#include "battle/views/NoteField.h"
#include "battle/views/StatusView.h"
#include "battle/views/TurnView.h"
#include "core/BattleArgs.h"
#include "engine/ui/Layout.h"

#include <map>

namespace qen {

struct Battle {
    Battle(std::shared_ptr<Layout> layout, const LevelInfo& levelInfo, const PlayerInfo& playerInfo, Chart noteChart);

    bool isTower() const { return level.targetId != 0; }
    bool isLastRound() const { return combat.round() >= chart.rounds; }
    LaneLook noteLook() const { return combat.hp(Side::Monster) > 0 ? LaneLook::Normal : LaneLook::Bonus; }
    BattleResult result() const;

    const LevelInfo level;
    const Chart chart;
    const Flight flight;
    Combat combat;

    BattleClock clock;
    ChartCursor cursor;
    Metronome holdTicks;
    Metronome beats;
    /// The lane of each finger that is down.
    std::map<int, int> fingers;

    /// The turn that is being shown, and how many of its hits have landed.
    Turn turn;
    int hitsLanded = 0;
    /// The round marks that the cursor has read, and those of them that have reached the judge line.
    int marksRead = 0;
    int marksPassed = 0;

    const std::shared_ptr<Layout> ui;
    NoteField notes;
    LaneView lanes;
    MonsterView monster;
    StatusView status;
    JudgementView judgement;
    HitView hits;
    TurnView turns;
};

/// The chart in that file, if it can be played.
std::optional<Chart> readChart(const std::string& path);

} // namespace qen
