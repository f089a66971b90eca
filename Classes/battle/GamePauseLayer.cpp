/*
 * Shows the pause buttons and closes with the code of the one tapped.
 */
#include "battle/GamePauseLayer.h"

#include "core/BattleArgs.h"

namespace qen {

void GamePauseLayer::onEnter()
{
    // The layout is built on the first entry and reused, so the handlers are set only once.
    if (!m_ui) {
        m_ui = add<Layout>("all_ui_layout_res/ui_layout_pop_gamepause.json");
        m_ui->onTap("ui_btn_text_resume", [this] { close(BattlePopCode::Resume); });
        m_ui->onTap("ui_btn_text_resume_only", [this] { close(BattlePopCode::Resume); });
        m_ui->onTap("ui_btn_text_exit", [this] { close(BattlePopCode::Exit); });
    }
    // The tutorial offers resuming alone.
    const bool canLeave = enterArg().asString() != TutorialLevelCode;
    m_ui->show("ui_btn_text_resume", canLeave);
    m_ui->show("ui_btn_text_exit", canLeave);
    m_ui->show("ui_btn_text_resume_only", !canLeave);
}

} // namespace qen
