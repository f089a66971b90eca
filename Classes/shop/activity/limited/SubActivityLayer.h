// The task list of "LimitedLayer", which shows one group at a time.
#pragma once

#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "engine/ui/Layout.h"
#include "shop/activity/limited/LimitedTasks.h"

namespace qen {

class SubActivityLayer : public Node {
public:
    using Claimed = std::function<void(int code, const Reply& reply)>;

    /// `claimed` hears of each task whose reward the server has granted.
    explicit SubActivityLayer(Claimed claimed) : m_claimed(std::move(claimed)) {}
    void init() override;

    /// Shows a group, scrolled to the task that matters most.
    void setDataAndRefesh(LimitedGroup group);

private:
    void showTask(Widget& row, const LimitedTask& task);
    void getRewards(int code);
    /// Marks the task as claimed, and the list stays where it is.
    void onGetRewards(int code, const Reply& reply);

    Claimed m_claimed;
    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<ListView> m_list;
    LimitedGroup m_group;
};

} // namespace qen
