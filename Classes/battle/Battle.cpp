/*
 * Builds the state of one battle from the level, the hero and the chart, and sums it up at the
 * end. The rules in combat are set up first, and the views are then built on the layout and read
 * from them. The result gathers the tally, the damage and the level's data into one value for the
 * next scene.
 */
#include "battle/Battle.h"

#include "common_widget/SpeedImgNode.h"
#include "core/GameManager.h"
#include "data/StaticData.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"

namespace qen {
namespace {

// The need is not read from the hero's current skill: that skill leads to its category, and the
// category's initial skill supplies the trigger amount. Upgrading a skill within its category thus
// leaves this amount as it was.
int energyNeedFromTables(const PlayerInfo& hero)
{
    const SkillCate& cate = tables().m_skillCateMap[tables().m_skillMap[hero.skill.rem.code].cate];
    return energyNeedOf(hero, tables().m_skillMap[cate.initSkill].triggerAmount);
}

} // namespace

// Members are initialized in the order of their declaration, not of this list. The views need ui,
// notes needs flight and chart, and noteLook() reads combat, so these must stay declared ahead of
// them.
Battle::Battle(std::shared_ptr<Layout> layout, const LevelInfo& levelInfo, const PlayerInfo& playerInfo,
               Chart noteChart)
    : level(levelInfo), chart(std::move(noteChart)),
      flight(Settings::getInt(SpeedImgNode::SettingKey, Flight::UsualLevel)),
      combat(playerInfo, level.monster, energyNeedFromTables(playerInfo)), ui(std::move(layout)),
      notes(ui->node("pnl_notes"), flight, chart.holdTick), lanes(*ui, level.backgroundImg, noteLook()),
      monster(*ui, level.monster.figure), status(*ui, combat), judgement(*ui, combat), hits(*ui, combat),
      turns(*ui, combat)
{
}

BattleResult Battle::result() const
{
    const Tally& tally = combat.tally();
    const int reward = combat.reward(level.totalScore);
    // Casts to int cut off the fraction: a score of 250.75 with a reward of 100 gives 250 here and
    // 350 in rewardAndScore.
    return {.score = static_cast<int>(tally.score()),
            .cool = tally.count(NoteResultType::Cool),
            .good = tally.count(NoteResultType::Good),
            .perfect = tally.count(NoteResultType::Perfect),
            .maxCombo = tally.maxCombo(),
            .miss = tally.count(NoteResultType::Miss),
            .reward = reward,
            .physicalDamage = combat.physicalDealt(),
            .magicDamage = combat.magicDealt(),
            .damageTaken = combat.damageTaken(),
            .rewardAndScore = static_cast<int>(static_cast<float>(reward) + tally.score()),
            .bonusGold = combat.bonusGold(),
            .stageCode = toInt(level.levelCode),
            .rounds = chart.rounds,
            .friendId = JsonView(player().m_assistFriend)["id"].asUInt64(),
            .totalDamage = combat.physicalDealt() + combat.magicDealt(),
            .skillCasts = combat.skillCasts(),
            .seed = level.seed};
}

std::optional<Chart> readChart(const std::string& path)
{
    return Chart::parse(Files::read(path).value_or(""));
}

} // namespace qen
