// Between the rounds: the hero's turn and the monster's, the way into the bonus rounds, defeat and the win.
#include "battle/GameScene.h"
#include "core/screen/SceneManager.h"
#include "engine/io/Log.h"
#include "engine/io/Sound.h"

namespace qen {
namespace {

// 100.0 makes this a floating-point division: 150 of 400 hp is logged as 37.500000%.
void logHealth(const Combat& combat, Side side)
{
    Log::info("{} hp : {}, percent : {:f}%", side == Side::Player ? "player" : "monster", combat.hp(side),
              combat.hp(side) * 100.0 / combat.maxHp(side));
}

} // namespace

void GameScene::enterNextRound()
{
    Battle& battle = *m_battle;
    logStats();
    // Comes before the views are set, as round() and isBonus() below must speak of the new round.
    battle.combat.enterNextRound();

    battle.lanes.showLights(true);
    if (battle.combat.isBonus())
        battle.status.showBonusBar();
    battle.status.showRound(battle.combat.round(), battle.chart.rounds);
    battle.turns.announceRound();
    refreshStatus();

    // In a chart whose rests are too short, this round's mark may be on its way or here already.
    if (battle.marksRead < battle.combat.round() && battle.combat.round() > 1)
        enablePauseButton(true);
    // The mark has passed before its round began: if two have passed when round 2 starts, the
    // attack follows without waiting for another. The zero delay lets this method, and an override
    // around it, finish first.
    if (battle.marksPassed >= battle.combat.round())
        scheduleOnce(0, [this] { playerAttack(); });
}

// A mark that passes ahead of its round is only counted: in round 2 the third mark makes 3, which
// is not 2, and enterNextRound() catches up on it later.
void GameScene::onRoundMark()
{
    if (++m_battle->marksPassed == m_battle->combat.round())
        playerAttack();
}

// beginTurn() has to store the turn before isSkill is read from it. The sweep lasts as long as the
// wait for playTurn(): 1.1 s for a skill, 0.25 s otherwise.
void GameScene::playerAttack()
{
    constexpr float PlainCharge = 0.25F;
    constexpr float SkillCharge = 1.1F;

    beginTurn(m_battle->combat.playerAttack());
    const bool isSkill = m_battle->turn.isSkill;
    const float charge = isSkill ? SkillCharge : PlainCharge;
    Sound::playEffect(isSkill ? "ef_channel_shine.mp3" : "ef_channel_shine_n.mp3");
    m_battle->lanes.sweep(charge);
    scheduleOnce(charge, [this] { playTurn(); });
}

void GameScene::monsterAttack()
{
    constexpr float RageTime = 0.5F;

    beginTurn(m_battle->combat.monsterAttack());
    if (m_battle->turn.isSkill)
        return playTurn();
    m_battle->monster.rage(RageTime);
    scheduleOnce(RageTime, [this] { playTurn(); });
}

// The combat has decided the turn before any of it is shown. The hit count restarts so that
// onAttackShown() can compare the blows seen with turn.hits.
void GameScene::beginTurn(const Turn& turn)
{
    m_battle->turn = turn;
    m_battle->hitsLanded = 0;
    refreshStatus();
}

void GameScene::playTurn()
{
    const Turn& turn = m_battle->turn;
    const TurnView::Cues cues{[this](Vec2 blow) { onTurnHit(blow); }, [this] { onAttackShown(); }};
    if (turn.isSkill)
        m_battle->turns.playSkill(turn.side, cues);
    else
        m_battle->turns.playPlainAttack(turn.side, cues);
}

// Runs for each blow that the turn's view reports, and takes one damage from the combat's cache
// each time. For the hero's turn the reported position is replaced by a point on the monster.
void GameScene::onTurnHit(Vec2 blow)
{
    Battle& battle = *m_battle;
    const bool isSkill = battle.turn.isSkill;
    ++battle.hitsLanded;

    if (battle.turn.side == Side::Player) {
        const RemInfo& skill = battle.combat.player().skill.rem;
        blow = pointOnMonster();
        Sound::playEffect(isSkill ? "ef_hit_player_skill.mp3" : "ef_hit_player.mp3");
        battle.hits.showImpact(isSkill ? skill.hitAnimId : "anim_be_hit_monster_0", isSkill ? skill.hitAnimName : "",
                               blow);
        battle.monster.flinch(8, 20);
    } else {
        const RemInfo& attack = isSkill ? battle.combat.monster().skill.rem : battle.combat.monster().rem;
        blow.y -= 60;
        Sound::playEffect("ef_hit_monster.mp3");
        battle.hits.showImpact(attack.hitAnimId, attack.hitAnimName, blow);
        battle.hits.shakeScreen(5, 12);
    }
    const bool isHeros = battle.turn.side == Side::Player;
    // The monster's numbers appear at the blow, those of the hero's plain attack beside the
    // monster. The hero's skill has a spot per hit, counted from 0: the third blow has already
    // raised hitsLanded to 3 and uses spot 2.
    const Vec2 numberSpot = !isHeros ? blow : isSkill ? skillNumberSpot(battle.hitsLanded - 1) : besideMonster(blow);
    bloodNumEffect(battle.combat.popCacheDamage(), numberSpot, false);
}

void GameScene::onAttackShown()
{
    constexpr float FadeTime = 0.5F;
    const Turn& turn = m_battle->turn;
    Log::info("hit num : {}", m_battle->hitsLanded);
    if (m_battle->hitsLanded != turn.hits)
        Log::info("hit num is wrong");

    // The hero's plain attack ends at once, without buff or fade. Other turns leave 0.5 s for the
    // overlay to fade before their end clears it.
    if (turn.side == Side::Player && !turn.isSkill)
        return playerAttackEnd();
    checkBuffEffect();
    m_battle->turns.fadeOverlay(FadeTime);
    scheduleOnce(FadeTime, [this, side = turn.side] { side == Side::Player ? playerAttackEnd() : monsterAttackEnd(); });
}

// The buff is copied into the callbacks, so they do not depend on m_battle->turn, which the next
// turn overwrites. A heal takes effect in its callback, through bloodNumEffect(); in a bonus round
// it is neither shown nor applied.
void GameScene::checkBuffEffect()
{
    if (!m_battle->turn.buff)
        return;
    const BuffDisplay buff = *m_battle->turn.buff;
    if (buff.icon != BuffDisplay::HealIcon)
        return m_battle->hits.showBuff(buff, [this, buff] { m_battle->status.showBuff(buff.side, buff.icon); });
    if (m_battle->combat.isBonus())
        return;

    m_battle->hits.showBuff(buff, [this, buff] {
        const bool isHero = buff.side == Side::Player;
        bloodNumEffect({isHero ? Damage::PlayerHeal : Damage::MonsterHeal, buff.heal}, isHero ? HeroSpot : MonsterSpot,
                       false);
    });
}

void GameScene::playerAttackEnd()
{
    Battle& battle = *m_battle;
    logHealth(battle.combat, Side::Monster);
    battle.turns.clearOverlay();
    battle.notes.clear();
    battle.lanes.clearSweep();

    const bool isBeaten = battle.combat.hp(Side::Monster) <= 0;
    // Has to be tested first. The bonus rounds follow the monster's defeat, so the isBeaten
    // branches would otherwise open the bonus again or end the battle without the monster's turn.
    if (battle.combat.isBonus()) {
        battle.turns.bonusGoldShow(battle.combat.takeTurnGold());
        scheduleOnce(0.6F, [this] { monsterAttack(); });
    } else if (isBeaten && battle.isLastRound()) {
        scheduleOnce(1.0F, [this] { combatEnd(); });
    } else if (isBeaten) {
        enterBonusRound();
    } else if (battle.isLastRound()) {
        // The sign tells the two defeats apart: a monster that outlives the last round with 30% is
        // passed as -30, while monsterAttackEnd() passes 30 when the hero has fallen.
        offerRevive(-battle.combat.hpPercent(Side::Monster));
    } else {
        scheduleOnce(0.5F, [this] { monsterAttack(); });
    }
}

void GameScene::monsterAttackEnd()
{
    Battle& battle = *m_battle;
    logHealth(battle.combat, Side::Player);
    battle.turns.clearOverlay();

    if (battle.combat.isBonus())
        battle.turns.bonusGoldShow(battle.combat.takeTurnGold());
    // Tested before the last round, so that a hero who falls in it gets the revive offer and not
    // the win.
    if (battle.combat.hp(Side::Player) <= 0)
        offerRevive(battle.combat.hpPercent(Side::Monster));
    else if (battle.isLastRound())
        scheduleOnce(1.0F, [this] { combatEnd(); });
    else
        enterNextRound();
}

// Reached from the hero's turn, so the monster does not strike back in the round that beats it.
// The bonus bar shows 1 s before the next round begins.
void GameScene::enterBonusRound()
{
    m_battle->combat.stopMonsterRoundSkill();
    refreshStatus();
    m_battle->lanes.playBonusTransition();
    scheduleOnce(1.6F, [this] { m_battle->status.showBonusBar(); });
    scheduleOnce(2.6F, [this] { enterNextRound(); });
}

void GameScene::offerRevive(int monsterPercent)
{
    setPaused(true);
    m_reviveOffered = true;
    scenes().pushScene("GameReviveLayer", monsterPercent);
}

void GameScene::combatEnd()
{
    if (!checkEnterDialog(1))
        enterMonsterDisappearActions();
}

void GameScene::enterMonsterDisappearActions()
{
    m_battle->monster.disappear();
    m_battle->combat.stopMonsterRoundSkill();
    refreshStatus();

    const bool isAllCombo = m_battle->combat.tally().count(NoteResultType::Miss) == 0;
    if (isAllCombo)
        scheduleOnce(1.5F, [this] { enterAllComboActions(); });
    // Without a Miss the all-combo show starts at 1.5 s and the win at 3.5 s; otherwise the win
    // takes the 1.5 s slot. The account scene follows 3.8 s later, so after 7.3 s or 5.3 s.
    scheduleOnce(isAllCombo ? 3.5F : 1.5F, [this] { enterWinActions(); });
}

void GameScene::enterAllComboActions()
{
    m_battle->turns.playAllCombo();
}

void GameScene::enterWinActions()
{
    m_battle->turns.playWin();
    scheduleOnce(3.8F, [this] { enterAccountScene(); });
}

} // namespace qen
