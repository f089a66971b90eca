// The tally of what a hero has done, in all and day by day. Whoever lets a deed happen records it; tasks, rankings
// and events only ever read the tally, so no feature has to know who is interested.
#pragma once

#include "server/frame/Calendar.h"

#include <string_view>

namespace qen::server {

class Hero;

/// A feature may declare deeds of its own. The name is saved: never change one.
struct Deed {
    std::string_view name;
};

namespace Deeds {
// Each won fight or sweep counts as StageWon and as its kind.
constexpr Deed StageWon{"stageWon"};
constexpr Deed NormalStageWon{"normalStageWon"};
constexpr Deed HardStageWon{"hardStageWon"};
constexpr Deed ActivityStageWon{"activityStageWon"};
constexpr Deed BossDefeated{"bossDefeated"};
constexpr Deed Swept{"swept"};
// One entry for each won fight of any kind, with that fight's figure as its amount.
constexpr Deed Combo{"combo"};
constexpr Deed Perfects{"perfects"};
constexpr Deed Damage{"damage"};
constexpr Deed SkillCasts{"skillCasts"};
constexpr Deed Score{"score"};
constexpr Deed Grade{"grade"};
constexpr Deed FullCombo{"fullCombo"};
constexpr Deed Assisted{"assisted"};

constexpr Deed DiamondsSpent{"diamondsSpent"};
constexpr Deed DiamondsRecharged{"diamondsRecharged"};
constexpr Deed CoinsSpent{"coinsSpent"};
constexpr Deed PowerSpent{"powerSpent"};
constexpr Deed PowerBought{"powerBought"};
constexpr Deed FriendMade{"friendMade"};

constexpr Deed Strengthened{"strengthened"};
constexpr Deed GradedUp{"gradedUp"};
constexpr Deed SuitBuilt{"suitBuilt"};
constexpr Deed SkillRaised{"skillRaised"};
constexpr Deed TalentRaised{"talentRaised"};
constexpr Deed SoulHunted{"soulHunted"};
constexpr Deed BoxOpened{"boxOpened"};
constexpr Deed DrawMade{"drawMade"};
constexpr Deed GoodsBought{"goodsBought"};
constexpr Deed TowerFloorWon{"towerFloorWon"};
constexpr Deed ChallengePlayed{"challengePlayed"};
constexpr Deed Shared{"shared"};
} // namespace Deeds

struct Tally {
    /// All amounts added up.
    int sum = 0;
    /// The largest single amount.
    int best = 0;
};

void record(Hero& hero, Deed deed, int amount = 1);

Tally tallyEver(Hero& hero, Deed deed);
Tally tallyToday(Hero& hero, Deed deed);
/// Both days included. Single days are remembered for DaysTallied days.
Tally tallyBetween(Hero& hero, Deed deed, int firstDay, int lastDay);
constexpr int DaysTallied = 35;

} // namespace qen::server
