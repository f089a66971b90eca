// The page of the seven-day check-in: each day's reward can be claimed once, on its day.
#pragma once

#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "shop/activity/MainSceneSubLayer.h"

namespace qen {

class DailyReward : public MainSceneSubLayer {
private:
    void onEnter() override;

    void onInfo(const Reply& reply);
    void updateData();
    void showDay(Widget& row, int day);
    void onAccept();
    void onCheckedIn(const Reply& reply);

    std::shared_ptr<ListView> m_list;
    int m_today = 1;
    bool m_isOpen = false;
};

} // namespace qen
