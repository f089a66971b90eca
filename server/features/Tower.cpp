// The challenge tower: a climb a day, floor by floor, each defended by a resident whose score must be beaten.
#include "data/TowerPrizes.h"
#include "server/frame/Feature.h"
#include "server/hero/ChallengeStages.h"
#include "server/hero/Deeds.h"
#include "server/hero/Fight.h"
#include "server/hero/Gear.h"
#include "server/hero/Rewards.h"
#include "server/hero/Views.h"
#include "server/hero/Wallet.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::server {
namespace {

constexpr Rc DiamondsLack{1902};
constexpr Rc NotFallen{1903};
constexpr Rc Fallen{1904};
constexpr Rc TowerCleared{1905};
constexpr Rc TowerRefreshed{1908};
constexpr Rc NoRevivesLeft{1910};

/// A defender's score in thousandths of a flawless one: on the first floor, and how it rises.
constexpr int FirstFloorShare = 450;
// Floor 1 is worth 450, floor 5 is worth 650, and floor 11 reaches the cap of 950. ShareSpread
// moves the result by up to 15 either way before the cap applies.
constexpr int SharePerFloor = 50;
constexpr int ShareSpread = 15;
constexpr int BestShare = 950;
/// A floor's defender is one of so many residents nearest to its monster's level.
constexpr int DefenderCandidates = 3;

// Defender and share are stored, not rolled per request, so the score shown before a song is the
// one it is judged against.
struct Climb {
    static constexpr const char* Name = "tower";

    int floor = 1;
    bool fallen = false;
    int revives = 0;
    /// 0 until the floor is first looked at.
    Id defender = 0;
    int defenderShare = 0;

    void fields(Fields& field)
    {
        field("floor", floor);
        field("fallen", fallen);
        field("revives", revives);
        field("defender", defender);
        field("defenderShare", defenderShare);
    }
};

Climb& climbOf(Call& call)
{
    require(call.hero.hasLevelFor("BattleLevelLimit"), LevelLack);
    // Shifting the time back moves the turn of the tower's day. With battleRefreshTime at 5, 04:59
    // still belongs to the climb of the day before, and 05:00 starts a new one.
    return call.hero.stateOf<Climb>(dayOf(call.now - call.tables.intSetting("battleRefreshTime") * Hour));
}

void postDefender(Call& call, Climb& climb, const PointBase& stage)
{
    std::vector<Hero*> residents;
    for (Hero& hero : call.area.heroes()) {
        if (hero.isResident())
            residents.push_back(&hero);
    }
    const int level = call.tables.m_monsterMap[stage.monster].level;
    // Ranks by distance from the monster's level. For level 20, residents of levels 18, 25 and 21
    // come out as 21, 18, 25. The sort is stable, so at equal distance the older resident stays
    // ahead.
    std::ranges::stable_sort(residents, {}, [&](Hero* hero) { return std::abs(hero->level() - level); });
    // at() throws when the drawn index has no resident, so an area needs at least
    // DefenderCandidates of them.
    climb.defender = residents.at(call.random.below(DefenderCandidates))->id();
    const int share = FirstFloorShare + SharePerFloor * (climb.floor - 1);
    climb.defenderShare = std::min(share + call.random.between(-ShareSpread, ShareSpread), BestShare);
}

/// The stage of the floor reached, with its defender posted; null above the top.
const PointChallenge* enterFloor(Call& call, Climb& climb)
{
    const PointChallenge* stage = findChallengeStage(call.tables, ChallengeType::Tower, climb.floor);
    // Only an empty post is filled; otherwise each look at the floor would draw another defender
    // and another score.
    if (stage && climb.defender == 0)
        postDefender(call, climb, *stage);
    return stage;
}

/// Judgements that would add up to about the defender's score.
FightReport defenceOf(const Tables& tables, const Climb& climb, const PointBase& stage)
{
    const int notes = judgementsOf(tables, stage);
    // For 100 notes and a share of 670, 33 are flawed: 16 cool, 9 good and 6 miss after rounding
    // down. The two lost to rounding fall to perfect, which becomes 69, so the judgements still
    // add up to 100.
    const int flawed = notes * (1000 - climb.defenderShare) / 1000;
    FightReport report{.oper = flawlessScore(notes) * climb.defenderShare / 1000,
                       .cool = flawed / 2,
                       .good = flawed * 3 / 10,
                       .miss = flawed / 5};
    report.perfect = notes - report.notes();
    return report;
}

Json::Value floorJson(Call& call, Climb& climb)
{
    const PointChallenge* stage = enterFloor(call, climb);
    // Above the top the answer is a null value, not a refusal; prepare() is the one that refuses
    // with TowerCleared.
    if (!stage)
        return {};
    const FightReport defence = defenceOf(call.tables, climb, *stage);
    Json::Value floor = nameplateJson(found(call.area.findHero(climb.defender), ServerFault));
    floor["plies"] = climb.floor;
    floor["point"] = codeText(stage->code);
    floor["defender"] = climb.defender;
    floor["defenderScore"] = defence.oper;
    floor["defenderGrade"] = operGrade(defence);
    floor["die"] = climb.fallen;
    floor["reviveTimes"] = climb.revives;
    return floor;
}

Json::Value info(Call& call)
{
    return floorJson(call, climbOf(call));
}

Json::Value prepare(Call& call)
{
    Climb& climb = climbOf(call);
    const PointChallenge& stage = found(enterFloor(call, climb), TowerCleared);
    require(!climb.fallen, Fallen);
    // Asked before the song, because a win may bring items.
    require(!isBagFull(call.hero), BagLack);
    return beginFight(call, stage);
}

/// Whether the floor that was fought still stands: the tower may have started afresh during the song.
bool isCurrent(Call& call, const Climb& climb, const Fight& fight)
{
    // The stage alone does not prove that the climb is the same, since a fresh climb passes the
    // same floors again. The client therefore sends back stage and defender joined by a hyphen,
    // and a floor with no defender posted yet never matches.
    const PointChallenge* stage = findChallengeStage(call.tables, ChallengeType::Tower, climb.floor);
    return stage && stage->code == fight.stage && climb.defender != 0 &&
           call.params.text("refreshCheck") == fmt::format("{}-{}", stage->code, climb.defender);
}

std::vector<SubItem> rollPrizes(Hero& hero, int floor, const PointBase& stage)
{
    const BattleDrop& drop = hero.tables.m_battleDropMap[floor];
    std::vector<SubItem> prizes{
        some(ItemType::Coins, static_cast<int>(towerCoins(drop, hero.level(), hero.vipInfo().battleCoins)))};
    const std::vector<SubItem>& items = hero.tables.m_monsterMap[stage.monster].drops;
    // Draws are independent, so an item may come up twice. A dropsNum of 2 and a battleDrop of 1
    // make three draws; a monster without drops leaves only the coins.
    for (int left = drop.dropsNum + hero.vipInfo().battleDrop; left > 0 && !items.empty(); --left)
        prizes.push_back(hero.random.pick(items));
    return prizes;
}

Json::Value success(Call& call)
{
    Climb& climb = climbOf(call);
    const Fight fight = endFight(call);
    require(isCurrent(call, climb, fight), TowerRefreshed);
    const PointBase& stage = call.tables.m_pointChallengeMap[fight.stage];
    // Rebuilt from the stored share, which gives the same score that floorJson() showed.
    const FightReport defence = defenceOf(call.tables, climb, stage);
    const int score = call.params.number("oper");
    require(score >= 0, WrongData);

    // A tie goes to the defender.
    const bool won = score > defence.oper;
    Json::Value data = object({{"win", won},
                               {"grade", gradeOf(score, flawlessScore(defence.notes()))},
                               {"drops", Json::arrayValue},
                               {"defenderPerfect", defence.perfect},
                               {"defenderCool", defence.cool},
                               {"defenderGood", defence.good},
                               {"defenderMiss", defence.miss}});
    if (won) {
        // Must come before the climb moves on, since the prizes are those of the floor just
        // beaten.
        data["drops"] = grant(call.hero, rollPrizes(call.hero, climb.floor, stage));
        record(call.hero, Deeds::TowerFloorWon);
        // Fields not named fall back to their defaults: the defender returns to 0, so the next
        // look posts a new one. Revives are carried over, or each floor won would renew the day's
        // allowance.
        climb = {.floor = climb.floor + 1, .revives = climb.revives};
    } else {
        climb.fallen = true;
    }
    thankAssistant(call.hero, fight);
    data["player"] = playerJson(call.hero);
    return data;
}

Json::Value fail(Call& call)
{
    Climb& climb = climbOf(call);
    // The fight is ended in either case, but one from an earlier climb must not fell the present
    // one. Unlike success(), this answers true even then.
    if (isCurrent(call, climb, endFight(call)))
        climb.fallen = true;
    return true;
}

Json::Value revive(Call& call)
{
    Climb& climb = climbOf(call);
    require(climb.fallen, NotFallen);
    // Both the price list and the VIP level limit revives. With a battleRevive of 2, counts 0 and
    // 1 pass and 2 is refused.
    const std::optional<int> price = call.tables.revivePrice(climb.revives);
    if (!price || climb.revives >= call.hero.vipInfo().battleRevive)
        refuse(NoRevivesLeft);
    // Payment comes first, so a hero short of diamonds stays fallen. Floor and defender are kept
    // for the next try.
    spend(call.hero, ItemType::Cny, *price, DiamondsLack);
    climb.fallen = false;
    ++climb.revives;
    return object({{"info", floorJson(call, climb)}, {"player", playerJson(call.hero)}});
}

const Feature::Registration Registered({
    .name = "tower",
    .services = {{"battle.info", info},
                 {"battle.prepare", prepare},
                 {"battle.success", success},
                 {"battle.fail", fail},
                 {"battle.revive", revive}},
});

} // namespace
} // namespace qen::server
