// One stage before it is fought: its monster, drops and costs, and the note speed. It checks that the hero may fight,
// sells tries and runs sweeps. Registered as "FightConfirm".
//
// Its enter argument is described in FightEntryKind.h; without one it shows the same stage again.
#pragma once

#include "core/Request.h"
#include "engine/ui/Layout.h"
#include "hub/main/MainSceneLayer.h"
#include "hub/stages/FightStart.h"
#include "hub/stages/StageProgress.h"

namespace qen {

class FightConfirmLayer : public MainSceneLayer {
public:
    /// Power bought from the top bar, say, may let the hero fight.
    void updateLayerData() override
    {
        if (m_ui)
            showButtons();
    }

protected:
    void onEnter() override;

private:
    using Attempt = void (FightConfirmLayer::*)();

    void takeArgument(const Value& argument);
    void bindButtons();
    void shine();
    void updateData();
    void showMonster(const Monster& monster);
    void showRoundSkill(const RoundSkill* skill);
    void onReturn();

    void onFight();
    void onSweep();
    void onSwept(const Reply& reply);
    /// When not, the player is told why, or is offered tries, after whose purchase `attempt` is made again.
    bool mayFight(Attempt attempt);
    std::optional<FightRefusal> findLack() const;
    int levelNeeded() const;
    /// In a word or two, what keeps the hero from fighting or sweeping here now; empty when nothing does.
    std::string fightObstacle() const;
    std::string sweepObstacle() const;
    /// What cannot be done now is greyed and says why; a tap still explains or offers a way.
    void showButtons();
    void offerTries(Attempt attempt);
    void buyTries(Attempt attempt);
    /// What tries are bought for: the stage, or its activity map.
    Request triesRequest(std::string_view service) const;

    bool isScoreChallenge() const { return m_kind == FightEntryKind::ChallengeScore; }
    int grade() const { return m_place.progress()["grade"].asInt(); }

    std::shared_ptr<Layout> m_ui;
    FightEntryKind m_kind = FightEntryKind::None;
    /// Empty for the score challenge, whose stage is on no map.
    StagePlace m_place;
    int m_stageCode = 0;
    std::string m_returnLayer;
};

} // namespace qen
