// The result of a won stage. It reports the battle, then stamps a grade on the control score and, after a tap, on the
// total score, and opens the chests. Its argument is a boxed BattleResult.
#pragma once

#include "battle/results/Aftermath.h"
#include "battle/results/RewardChest.h"
#include "battle/results/StageWin.h"
#include "data/combat/CombatSetup.h"
#include "engine/ui/Layout.h"

namespace qen {

class AccountScene : public ResultScreen {
public:
    void onTouchEnded(const Touch&) override { showTotal(); }
    void onPopBack(const Value& result) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void getDataFromServer();
    void setContent(const Reply& reply);
    void showJudgements();
    void showEarnings();
    void placeChests();
    void placeDrops();

    // The show, in its order.
    void showControlGrade();
    void offerTotal();
    void showTotal();
    void showTotalGrade();
    void showBoard();
    void revealRewards();
    void leave() const;

    void stampGrade(int grade);
    void playShine(int grade);
    void showNewBest(bool isBest);
    JsonView data() const { return m_reply.data(); }
    bool hasChests() const { return m_win.mode != BattleMode::Challenge; }

    StageWin m_win;
    Reply m_reply;
    std::shared_ptr<Layout> m_ui;
    std::vector<std::shared_ptr<RewardChest>> m_chests;
    std::vector<IconPtr> m_drops;
};

} // namespace qen
