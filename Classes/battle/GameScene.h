// The rhythm battle. The scene conducts: it walks the chart by the music's clock, turns touches into judgements, hands
// them to the rules and has the views show what came of it. docs/battle.md follows one battle through.
#pragma once

#include "battle/Battle.h"
#include "core/Request.h"
#include "core/platform/KeyLanes.h"
#include "core/screen/GameLayer.h"

namespace qen {

class GameScene : public GameLayer, public KeyLanes {
public:
    void init() override;

    /// Reads the armatures and pictures of the fight that is set up, so that no frame of a round stalls for one.
    void loadArmatures();

    /// Null while the scene is off stage, or when its chart could not be read.
    const Battle* battle() const { return m_battle.get(); }
    /// Chart seconds.
    double getCurTime() const { return m_battle->clock.now(); }
    /// Notes and the clock stand still: before the first round, and under a pop-up.
    bool isStopped() const { return m_stopped; }

    Vec2 keyPoint(int lane) const override { return footOf(lane); }
    void onTouchesBegan(std::span<const Touch> touches) override;
    void onTouchesMoved(std::span<const Touch> touches) override;
    void onTouchesEnded(std::span<const Touch> touches) override;
    void onTouchesCancelled(std::span<const Touch> touches) override;

    void onPopBack(const Value& result) override;
    void onPause() override;
    void onResume() override;

protected:
    /// Builds the battle anew from the combat set-up. Without an enter argument it plays the tutorial's song.
    void onEnter() override;
    /// Drops the battle, and all children and timers with it.
    void onExit() override;
    void update(float dt) override;

    // The steps of a battle in their order, each a place where the tutorial may step in.

    /// The intro is over.
    virtual void uiEnterEnd();
    virtual void start();
    virtual void enterNextRound();
    virtual void startNotesLogic();
    /// The skill's energy has just become full.
    virtual void skillReady() {}
    virtual void playerAttack();
    virtual void playerAttackEnd();
    virtual void enterAccountScene();
    virtual void onClickAccount() {}
    virtual void setPaused(bool paused);

    /// Shows the stage's opening (0) or closing (1) dialogue, if it has one and is fought for the first time.
    bool checkEnterDialog(int index);
    void showNoteResult(NoteResultType grade, int lane, int crit);

    std::unique_ptr<Battle> m_battle;
    /// The file that start() will play.
    std::string m_songPath;

private:
    // GameScene.cpp: entering, pausing and leaving
    std::optional<Chart> parseNoteFile();
    void resetUI(Chart chart);
    void playIntro();
    void logStats() const;
    void enablePauseButton(bool enabled);
    void onPauseButton();
    void resumeAfterCountDown();
    void requestRevive();
    void onRevived(const Reply& reply);
    void gotoMainScene(const std::string& layerName);
    void requestChallengeFailed() const;

    // GameSceneNotes.cpp
    void readRecord();
    void scoreHoldTicks();
    void enterLane(int finger, int lane);
    void leaveLane(int lane);
    void forgetFingers();
    void checkChannelHit(int lane);
    bool checkNoteResult(float lateness, int lane, int crit);
    void showHit(const NoteOutcome& note, int lane);
    void showMiss(const NoteOutcome& note, int lane);
    void bloodNumEffect(Damage hit, Vec2 position, bool keepOne, float delay = 0);
    void refreshStatus();

    // GameSceneTurns.cpp
    void onRoundMark();
    void beginTurn(const Turn& turn);
    void playTurn();
    void onTurnHit(Vec2 blow);
    void onAttackShown();
    void checkBuffEffect();
    void monsterAttack();
    void monsterAttackEnd();
    void enterBonusRound();
    void offerRevive(int monsterPercent);
    void combatEnd();
    void enterMonsterDisappearActions();
    void enterAllComboActions();
    void enterWinActions();

    bool m_stopped = true;
    /// The revive pop-up is open. Alerts answer with its code too, and those must not buy a revive.
    bool m_reviveOffered = false;
    std::vector<std::string> m_armatures;
};

} // namespace qen
