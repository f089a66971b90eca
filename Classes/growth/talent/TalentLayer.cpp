/*
 * Keeps one TalentContent at a time under a row of two tabs, and builds a new one at each change
 * of tab. Tabs count from 0 and pages from 1.
 */
#include "growth/talent/TalentLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "core/GameManager.h"

namespace qen {

void TalentLayer::onEnter()
{
    constexpr int FightPageLevel = 30;

    const auto ui = add<Layout>("all_ui_layout_res/ui_layout_talentLayerBg.json");
    ui->onTap("ui_btn_return", [] { hub().replaceLayer("GrowthLayer"); });
    ui->show("ui_btn_fight", player().attribute("level").asInt() >= FightPageLevel);
    TabRow(*ui, {"ui_btn_grow", "ui_btn_fight"}, [this](int tab) { showPage(tab + 1); }).choose(0);
}

void TalentLayer::onExit()
{
    // The next onEnter builds everything again, so nothing of this visit may stay behind.
    removeAllChildren();
    m_content = nullptr;
    MainSceneLayer::onExit();
}

void TalentLayer::showPage(int page)
{
    if (m_content)
        m_content->removeFromParent();
    m_content = add<TalentContent>(page);
}

} // namespace qen
