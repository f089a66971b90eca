#include "shop/activity/limited/LimitedLayer.h"

#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/StaticData.h"
#include "shop/activity/EventParts.h"
#include "shop/activity/EventTabs.h"

namespace qen {
namespace {

void tellTaskRefusal(const Reply& reply)
{
    enum { AlreadyClaimed = 1001, NotFinished, NoSuchTask };
    switch (reply.code()) {
    case AlreadyClaimed: return toast("TASK_ACCEPT_ALREADY ");
    case NotFinished: return toast("TASK_ACCEPT_NOTFINISH ");
    case NoSuchTask: return toast("TASK_ACCEPT_INVALID ");
    default: return;
    }
}

} // namespace

void LimitedLayer::onEnter()
{
    const auto ui = addEventLayout(*this, "limit");
    ui->onTap("ui_btn_Return", onReturn);
    const auto describe = [this](int tab) {
        return EventTab{m_groups[tab].name, tab == m_selected, m_groups[tab].waiting > 0};
    };
    m_tabs = addEventTabs(*ui, "table_list_btn", "limit_btn_", describe, [this](int tab) { getMissions(tab); });
    m_tasks = add<SubActivityLayer>([this](int code) { getRewards(code); });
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
    m_tabs->reload(std::ssize(m_groups));
    getMissions(0);
}

void LimitedLayer::getMissions(int tab)
{
    m_selected = tab;
    m_tasks->setDataAndRefesh(m_groups[tab]);
    updateTitle();
}

void LimitedLayer::getRewards(int code)
{
    Request("periodactivity.accept")
        .param("code", code)
        .apply(grantRewards)
        .onFailure(tellTaskRefusal)
        .send(this, std::bind_front(&LimitedLayer::onGetRewards, this, code));
}

/// The player may have gone on to another tab meanwhile.
void LimitedLayer::onGetRewards(int code, const Reply& reply)
{
    floatRewards(reply);
    for (LimitedGroup& group : m_groups)
        group.accept(code);
    m_tasks->onGetRewards(code);
    updateTitle();
}

void LimitedLayer::onReturn()
{
    hub().replaceLayer("HomeLayer");
}

} // namespace qen
