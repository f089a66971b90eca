/*
 * Loads all missions with one request and deals them out to `m_tasks` by tab. Choosing a tab sets
 * `m_tab` and reloads the list, whose rows read `m_tasks` at that tab. A claim locks out further
 * claims until it succeeds, then removes the entry and refreshes badges and list. The badges do
 * not count `m_tasks` but use the counters in the player's state.
 */
#include "hub/tasks/MissionLayer.h"

#include "common_widget/list/ListView.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/Roles.h"
#include "engine/ui/Layout.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

// Leaves a code's first digit out of the sorting: 42 comes before 35, because 2 is less than 5.
constexpr std::size_t UnsortedDigits = 1;

std::string tabButton(TaskType type)
{
    return fmt::format("btn_type_{}", static_cast<int>(type));
}

} // namespace

void MissionLayer::onEnter()
{
    // Replies are appended to these lists, and the lock may still be set from a refused claim, so
    // both start afresh on every visit.
    m_tasks = {};
    m_claiming = false;
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_mission.json", 1);
    m_ui->onTap("ui_btn_Return", [] { hub().replaceLayer("HomeLayer"); });

    std::vector<std::string> buttons;
    std::ranges::transform(TabTypes, std::back_inserter(buttons), tabButton);
    m_tabs = TabRow(*m_ui, buttons, [this](int tab) { onMissions(tab); });
    m_list = addList(*m_ui, {.panel = "panel_table",
                             .row = "all_ui_layout_res/ui_layout_mission_info.json",
                             .empty = "mission_empty",
                             .slideIn = RowSlideDistance,
                             .fill = [this](Widget& row, int index) { showTask(row, m_tasks.at(m_tab).at(index)); }});
    Request("task.all").send(this, &MissionLayer::onTasksListed);
}

void MissionLayer::onExit()
{
    MainSceneLayer::onExit();
    removeAllChildren();
    m_list.reset();
    m_ui.reset();
}

void MissionLayer::onTasksListed(const Reply& reply)
{
    for (std::size_t tab = 0; tab < TabTypes.size(); ++tab) {
        for (const JsonView entry : reply.data()) {
            // Entries of a type without a tab, such as daily ones, match nowhere and are dropped.
            if (entry["type"].asInt() == static_cast<int>(TabTypes[tab]))
                m_tasks[tab].push_back(TaskEntry::of(entry));
        }
        sortMissionData(m_tasks[tab], UnsortedDigits);
        // Tabs are hidden only here, so one that is emptied by claims stays visible until the next
        // visit.
        m_ui->show(tabButton(TabTypes[tab]), !m_tasks[tab].empty());
    }
    // Opens the first tab that has missions, or tab 0 when there are none at all.
    const auto* first = std::ranges::find_if(m_tasks, [](const auto& tasks) { return !tasks.empty(); });
    m_tabs.choose(first == m_tasks.end() ? 0 : static_cast<int>(first - m_tasks.begin()));
    showBadges();
}

void MissionLayer::onMissions(int tab)
{
    m_tab = tab;
    m_list->reload(std::ssize(m_tasks.at(tab)));
}

void MissionLayer::showBadges()
{
    // Reads the counter that claimRequest() lowers, so a call after a claim shows the new state.
    for (const TaskType type : TabTypes)
        m_ui->show(fmt::format("count_{}", static_cast<int>(type)), claimableCount(type) > 0);
}

void MissionLayer::showTask(Widget& row, const TaskEntry& task)
{
    const Task& record = task.record();
    row.setText("ui_text_child_mission_name", record.desc);
    row.setText("ui_text_reward", record.rewardDesc);
    row.image("ui_img_progress")
        .setPicture(task.finished ? "all_ui_layout_res/mission_ui_img_over.png"
                                  : "all_ui_layout_res/mission_ui_img_doing.png");
    showProgress(row, "ui_text_child_mission_progress", task);
    mountRewards(row, "pnl_reward%d", record.rewards);
    row.show("btn_claim", task.finished);
    // Both buttons do the same; onChildMissions() ignores them on an unfinished mission.
    for (const char* button : {"ui_btn_child_mission", "btn_claim"})
        row.onTap(button, [this, task] { onChildMissions(task); });
}

void MissionLayer::onChildMissions(const TaskEntry& task)
{
    if (m_claiming || !task.finished)
        return;
    m_claiming = true;
    // Remembers the tab of the claim, since the hero may change tabs before the reply. The entry
    // is erased from that tab, while the reload below is for the tab then on show.
    const auto onClaimed = [this, tab = m_tab, code = task.code](const Reply& reply) {
        if (!showClaimOutcome(reply))
            return;
        m_claiming = false;
        std::erase_if(m_tasks.at(tab), [&](const TaskEntry& listed) { return listed.code == code; });
        showBadges();
        onMissions(m_tab);
    };
    claimRequest(task, TabTypes.at(m_tab)).send(this, onClaimed, OwnCodes);
}

} // namespace qen
