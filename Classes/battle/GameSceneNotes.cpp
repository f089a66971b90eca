// A round of the battle: the frame's work, the fingers, and what follows from a judgement.
#include "battle/GameScene.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"

#include <utility>

namespace qen {

// The counters and the clock advance last, after the frame's checks. readRecord() comes before
// updateAllNotes(), so a new row is updated in the very frame that creates it.
void GameScene::update(float dt)
{
    if (m_stopped)
        return;
    Battle& battle = *m_battle;

    readRecord();
    battle.clock.conduct();
    if (battle.holdTicks.ticks(battle.chart.holdTick))
        scoreHoldTicks();
    if (battle.clock.isMusicPlaying() && battle.beats.ticks(battle.chart.beatPeriod))
        battle.lanes.pulse(battle.chart.beatPeriod);
    battle.notes.updateAllNotes(getCurTime(), battle.combat.roundSkill().laneMode(),
                                [this](int lane) { showNoteResult(NoteResultType::Miss, lane, 1); });

    battle.holdTicks.advance(dt);
    battle.beats.advance(dt);
    battle.clock.advance(dt);
}

// Takes at most one record per frame, so records with equal times are read on successive frames. A
// record is due leadTime() before its own time: with a lead of 2 s, one at 10 s is read once the
// clock shows 8 s.
void GameScene::readRecord()
{
    Battle& battle = *m_battle;
    const ChartRecord& record = battle.cursor.current();
    if (battle.cursor.hasEnded() || getCurTime() < record.time() - battle.flight.leadTime())
        return;

    if (record.type == RecordType::RoundEnd) {
        ++battle.marksRead;
        enablePauseButton(false);
        // The mark is read early like any other record, so its round ends only after the lead
        // time. marksRead counts marks at the reading, marksPassed when this timer fires.
        scheduleOnce(static_cast<float>(battle.flight.leadTime()), [this] { onRoundMark(); });
    } else if (record.isNoteRow()) {
        battle.notes.createRow(record, battle.noteLook(), battle.combat.roundSkill().laneMode());
    }
    battle.cursor.updateFileData();
}

// A hold scores a Perfect for each tick, with the crit taken from the note and not drawn anew.
void GameScene::scoreHoldTicks()
{
    for (int lane = 0; lane < LaneCount; ++lane)
        if (const LongNote* hold = m_battle->notes.takeTick(lane))
            showNoteResult(NoteResultType::Perfect, lane, hold->crit());
}

void GameScene::onTouchesBegan(std::span<const Touch> touches)
{
    if (m_stopped)
        return;
    for (const Touch& touch : touches)
        enterLane(touch.id, Lanes::getPosIndex(touch.position.x));
}

void GameScene::onTouchesMoved(std::span<const Touch> touches)
{
    if (m_stopped)
        return;
    for (const Touch& touch : touches) {
        const auto finger = m_battle->fingers.find(touch.id);
        const int lane = Lanes::getPosIndex(touch.position.x);
        if (finger == m_battle->fingers.end() || finger->second == lane)
            continue;
        // Copied first, since enterLane() overwrites the map entry that `finger` points to, and
        // leaveLane() would then release the lane just entered.
        const int oldLane = finger->second;
        enterLane(touch.id, lane);
        leaveLane(oldLane);
    }
}

// Runs while the battle is stopped too, so that a finger lifted then still releases its lane.
// extract() also forgets the finger; an unknown id yields an empty handle and is skipped.
void GameScene::onTouchesEnded(std::span<const Touch> touches)
{
    for (const Touch& touch : touches)
        if (const auto finger = m_battle->fingers.extract(touch.id))
            leaveLane(finger.mapped());
}

void GameScene::onTouchesCancelled(std::span<const Touch> touches)
{
    // Leaving the foreground takes the fingers away just before it pauses the battle.
    if (Director::getInstance().isStopped())
        forgetFingers();
    else
        onTouchesEnded(touches);
}

void GameScene::enterLane(int finger, int lane)
{
    checkChannelHit(lane);
    m_battle->lanes.setMaskIsVisible(lane, true);
    m_battle->fingers[finger] = lane;
}

void GameScene::leaveLane(int lane)
{
    m_battle->notes.checkLongNoteMiss(lane);
    m_battle->lanes.setMaskIsVisible(lane, false);
}

/// Their lifting will not be heard, so what they hold is let go of as if they had lifted, without a Miss.
void GameScene::forgetFingers()
{
    for (const auto& [finger, lane] : std::exchange(m_battle->fingers, {}))
        leaveLane(lane);
}

// Tries the lane's short notes first and its holds in a second pass. The first note that gets a
// grade ends the search, so a touch scores one note at most, and the loop is left before remove()
// can disturb it.
void GameScene::checkChannelHit(int lane)
{
    for (const bool holds : {false, true}) {
        for (const NotePtr& note : m_battle->notes.all()) {
            LongNote* hold = note->asLong();
            if (note->lane() != lane || !note->isLive() || (hold != nullptr) != holds)
                continue;
            const int crit = m_battle->combat.drawCrit(holds);
            // Negative for an early touch: a note due at 12.00 s and touched at 11.95 s is -0.05 s
            // late.
            if (checkNoteResult(static_cast<float>(getCurTime() - note->time()), lane, crit))
                return hold ? hold->press(crit) : m_battle->notes.remove(*note);
        }
    }
}

bool GameScene::checkNoteResult(float lateness, int lane, int crit)
{
    const auto grade = judge(lateness, m_battle->flight.speedLevel());
    if (grade)
        showNoteResult(*grade, lane, crit);
    return grade.has_value();
}

// Readiness is noted before playNote(), so that skillReady() runs on the change to full and not on
// every later note. The views follow the outcome's grade, not the argument.
void GameScene::showNoteResult(NoteResultType grade, int lane, int crit)
{
    Combat& combat = m_battle->combat;
    const bool wasReady = combat.isSkillReady();
    const NoteOutcome note = combat.playNote(grade, lane, crit);

    m_battle->judgement.show(note);
    m_battle->lanes.setCurFavor(combat.tally().favor());
    if (note.grade == NoteResultType::Miss)
        showMiss(note, lane);
    else
        showHit(note, lane);
    refreshStatus();
    if (combat.isSkillReady() && !wasReady)
        skillReady();
}

void GameScene::showHit(const NoteOutcome& note, int lane)
{
    constexpr float LongestFlight = 0.5F;
    const float beat = m_battle->chart.beatPeriod;
    const Vec2 target = pointOnMonster();

    m_battle->lanes.flare();
    m_battle->hits.showNoteHit(lane, note.grade);
    // A beat of 0.6 s gives a flight of 0.3 s, a beat of 0.4 s the full 0.4 s. The damage lands in
    // the callback and is captured by value, as `note` may be gone by then.
    m_battle->hits.sendComet(lane, target, beat > LongestFlight ? beat / 2 : beat, [this, target, hit = note.damage] {
        m_battle->monster.flinch(3, 6);
        m_battle->hits.showImpact("anim_be_hit_monster_0", {}, target);
        bloodNumEffect(hit, besideMonster(target), true);
    });
}

// Unlike a hit's, the damage lands at once. A miss without a heal is normal, so that case is kept
// away from bloodNumEffect(), which logs None as an error.
void GameScene::showMiss(const NoteOutcome& note, int lane)
{
    constexpr float NumberHeight = 210;
    m_battle->monster.gloat();
    m_battle->hits.showMiss();
    bloodNumEffect(note.damage, {Lanes::getNotePosX(lane, 0), NumberHeight}, true);
    if (note.heal.kind != Damage::None)
        bloodNumEffect(note.heal, besideMonster(pointOnMonster()), true);
}

// Applies the damage or heal to the combat as well as showing it, so a call left out changes the
// fight, not just the picture. It refreshes the status itself because callbacks run it after their
// starter has returned.
void GameScene::bloodNumEffect(Damage hit, Vec2 position, bool keepOne, float delay)
{
    m_battle->combat.land(hit, keepOne);
    if (hit.kind == Damage::None)
        return Log::info("bloodNumEffect, error----------------------------------");
    m_battle->hits.showNumber(hit, position, delay);
    refreshStatus();
}

void GameScene::refreshStatus()
{
    m_battle->status.refresh();
    m_battle->monster.showRoundSkill(m_battle->combat.roundSkill());
}

} // namespace qen
