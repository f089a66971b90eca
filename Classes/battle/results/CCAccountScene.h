// The end of a tower battle: the hero's figures beside the defender's, and the server's verdict. Its argument is a
// BattleResult.
#pragma once

#include "battle/results/Aftermath.h"
#include "core/BattleArgs.h"
#include "core/Request.h"

namespace qen {

class Layout;

class CCAccountScene : public ResultScreen {
public:
    void onTouchEnded(const Touch& touch) override;
    void onPopBack(const Value& result) override;

private:
    void onEnter() override;
    void onExit() override;

    void beginRequest();
    void onVerdict(const Reply& reply);
    void showSide(int side, JsonView who, int score, int grade);
    void showJudgement(std::string_view name, int own, JsonView data);
    void finish(const Value& drops);

    std::shared_ptr<Layout> m_ui;
    BattleResult m_result;
    /// The floor that was fought.
    Json::Value m_defender;
};

} // namespace qen
