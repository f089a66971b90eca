/*
 * Keeps the groups of tasks and drives two views of them, the tab strip and the task list. The
 * strip reads m_groups directly, while the list receives a copy of the chosen group. A claim
 * therefore has to be marked twice: SubActivityLayer does so in its copy, and onGetRewards() does
 * so here, which also updates the badge.
 */
#include "shop/activity/limited/LimitedLayer.h"

#include "core/GameManager.h"
#include "data/StaticData.h"
#include "shop/activity/EventParts.h"
#include "shop/activity/EventTabs.h"

namespace qen {
void LimitedLayer::onEnter()
{
    const auto ui = addEventLayout(*this, "limit");
    ui->onTap("ui_btn_Return", onReturn);
    const auto describe = [this](int tab) {
        return EventTab{m_groups[tab].name, tab == m_selected, m_groups[tab].waiting > 0};
    };
    m_tabs = addEventTabs(*ui, "table_list_btn", "limit_btn_", describe, [this](int tab) { getMissions(tab); });
    m_tasks = add<SubActivityLayer>(std::bind_front(&LimitedLayer::onGetRewards, this));
    checkMission();
}

void LimitedLayer::onExit()
{
    removeAllChildren();
    m_tabs.reset();
    m_tasks.reset();
    m_groups.clear();
    MainSceneLayer::onExit();
}

void LimitedLayer::checkMission()
{
    Request("periodactivity.get").send(this, &LimitedLayer::onCheckMission);
}

void LimitedLayer::onCheckMission(const Reply& reply)
{
    m_groups = readLimitedGroups(reply.data(), player().section("homeEvent")["periodActivity"], tables());
    if (m_groups.empty())
        return m_tasks->setDataAndRefesh({});
    // The strip's filler indexes m_groups, so the new groups must be in place before this reload.
    m_tabs->reload(std::ssize(m_groups));
    getMissions(0);
}

void LimitedLayer::getMissions(int tab)
{
    m_selected = tab;
    m_tasks->setDataAndRefesh(m_groups[tab]);
    updateTitle();
}

/// The player may have gone on to another tab meanwhile.
void LimitedLayer::onGetRewards(int code, const Reply& reply)
{
    floatRewards(reply);
    // Every group is offered the code, and those without such a task ignore it, so the selected
    // tab does not matter.
    for (LimitedGroup& group : m_groups)
        group.accept(code);
    updateTitle();
}

void LimitedLayer::onReturn()
{
    hub().replaceLayer("HomeLayer");
}

} // namespace qen
