// Missions and daily tasks. Their progress is read from what the hero has done; only the claims are kept here.
#include "server/frame/Feature.h"
#include "server/hero/Deeds.h"
#include "server/hero/Friends.h"
#include "server/hero/Progress.h"
#include "server/hero/Rewards.h"

#include <algorithm>
#include <set>

namespace qen::server {
namespace {

constexpr Rc AlreadyClaimed{1001};
constexpr Rc NotFinished{1002};
constexpr Rc NoSuchTask{1003};

// Tasks of this type count and are claimed by the day. Tasks of other types use lifetime tallies
// and a lasting set of claims.
constexpr int DailyType = 2;

/// A task's `cate`.
enum class Goal {
    Stage = 1,
    Level,
    NormalWins,
    HardWins,
    ActivityWins,
    TowerWins,
    BestCombo,
    Perfects,
    Strengthenings,
    GradeUps,
    Skills,
    Talents,
    SoulHunts,
    Friends,
    Draws,
    Boxes,
    Shares,
};

// A second reading of task.csv that takes only the param column, which names the stage to win.
// progressOf() consults it for Goal::Stage alone.
struct TaskStage {
    static constexpr const char* File = "task.csv";
    static constexpr const char* Key = "code";
    int stage = 0;
    void read(const Row& row) { row.get("param", stage); }
};

struct Claims {
    static constexpr const char* Name = "tasks";
    std::set<int> codes;
    void fields(Fields& field) { field("codes", codes); }
};

// Inherits the codes and their field and changes only Name, so that daily claims are kept apart
// from lasting ones.
struct DailyClaims : Claims {
    static constexpr const char* Name = "dailyTasks";
};

// Hands out the set itself, since accept() inserts through it. A task's predecessor is looked up
// in the set of the task's own type, so a daily task cannot follow one that was claimed as a
// lasting task.
std::set<int>& claimsLike(Hero& hero, const Task& task)
{
    return task.type == DailyType ? hero.stateOf<DailyClaims>(dayOf(hero.now)).codes : hero.state<Claims>().codes;
}

// Works the progress out afresh at each call. Stage, level and friends ignore the task's type; the
// tallies cover today for a daily task. An unknown cate gives 0 and so never reaches a positive
// number of steps.
int progressOf(Hero& hero, const Task& task)
{
    const auto tally = [&](Deed deed) {
        return task.type == DailyType ? tallyToday(hero, deed) : tallyEver(hero, deed);
    };
    switch (static_cast<Goal>(task.cate)) {
    case Goal::Stage: return hasWon(hero, hero.tables.own<TaskStage>()[task.code].stage) ? 1 : 0;
    case Goal::Level: return hero.level();
    case Goal::NormalWins: return tally(Deeds::NormalStageWon).sum;
    case Goal::HardWins: return tally(Deeds::HardStageWon).sum;
    case Goal::ActivityWins: return tally(Deeds::ActivityStageWon).sum;
    case Goal::TowerWins: return tally(Deeds::TowerFloorWon).sum;
    // The best single value counts here, not the sum: combos of 30 and 50 make 50, not 80.
    case Goal::BestCombo: return tally(Deeds::Combo).best;
    case Goal::Perfects: return tally(Deeds::Perfects).sum;
    case Goal::Strengthenings: return tally(Deeds::Strengthened).sum;
    case Goal::GradeUps: return tally(Deeds::GradedUp).sum;
    case Goal::Skills: return tally(Deeds::SkillRaised).sum;
    case Goal::Talents: return tally(Deeds::TalentRaised).sum;
    case Goal::SoulHunts: return tally(Deeds::SoulHunted).sum;
    case Goal::Friends: return static_cast<int>(hero.state<Friends>().all.size());
    case Goal::Draws: return tally(Deeds::DrawMade).sum;
    case Goal::Boxes: return tally(Deeds::BoxOpened).sum;
    case Goal::Shares: return tally(Deeds::Shared).sum;
    }
    return 0;
}

bool isFinished(Hero& hero, const Task& task)
{
    return progressOf(hero, task) >= task.steps;
}

bool isOffered(Hero& hero, const Task& task)
{
    // The predecessor must have been claimed, not merely finished; 0 stands for none.
    return task.enable && (task.pre == 0 || claimsLike(hero, task).contains(task.pre));
}

bool isListed(Hero& hero, const Task& task)
{
    return isOffered(hero, task) && !claimsLike(hero, task).contains(task.code);
}

Json::Value listOf(Hero& hero, std::optional<int> type)
{
    Json::Value entries(Json::arrayValue);
    for (const Task& task : hero.tables.m_taskMap) {
        // Without a type, value_or() compares the task's type with itself, so every type passes.
        if (task.type == type.value_or(task.type) && isListed(hero, task)) {
            // Progress is capped for display: 12 of 10 steps shows as 10.
            entries.append(object({{"code", codeText(task.code)},
                                   {"type", task.type},
                                   {"progress", std::min(progressOf(hero, task), task.steps)},
                                   {"finish", isFinished(hero, task)}}));
        }
    }
    return entries;
}

Json::Value accept(Call& call)
{
    const Task& task = found(call.tables.m_taskMap.find(call.params.number("code")), NoSuchTask);
    require(isOffered(call.hero, task), NoSuchTask);
    // insert() tests and claims in one step. The claim is in memory before isFinished() is asked,
    // so a refusal for NotFinished must not be followed by Area::save().
    require(claimsLike(call.hero, task).insert(task.code).second, AlreadyClaimed);
    require(isFinished(call.hero, task), NotFinished);
    return claimReply(call.hero, task.rewards);
}

Json::Value share(Call& call)
{
    // Pays nothing itself; the deed recorded here is what Goal::Shares tallies.
    record(call.hero, Deeds::Shared);
    return true;
}

/// How many tasks of each type wait to be claimed.
void addTips(Hero& hero, Json::Value& counters)
{
    for (const Task& task : hero.tables.m_taskMap) {
        // Indexing creates the member, and a null one reads as 0, so a type with nothing to claim
        // still appears with a count of 0.
        Json::Value& count = counters["task"][std::to_string(task.type)];
        count = count.asInt() + (isListed(hero, task) && isFinished(hero, task) ? 1 : 0);
    }
}

const Feature::Registration Registered({
    .name = "tasks",
    .services = {{"task.all", [](Call& call) { return listOf(call.hero, std::nullopt); }},
                 {"task.get", [](Call& call) { return listOf(call.hero, call.params.number("type")); }},
                 {"task.accept", accept},
                 {"player.wxShare", share}},
    .tips = addTips,
});

} // namespace
} // namespace qen::server
