// The check-in of an area's opening days. The home screen opens it by itself while today's gift waits.
#pragma once

#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "core/screen/GameLayer.h"

namespace qen {

class ActivityOpenTips : public Tips {
private:
    void onEnter() override;

    void onInfo(const Reply& reply);
    void updateTableView();
    void showDay(Widget& row, int day);
    void getRewards();
    void onCheckedIn(const Reply& reply);

    std::shared_ptr<ListView> m_list;
    int m_today = 0;
    bool m_isMarked = false;
};

} // namespace qen
