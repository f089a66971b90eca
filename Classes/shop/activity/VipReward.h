// The page of the Season Ticket: its holder claims a present a day, and everybody else is shown where to buy one.
#pragma once

#include "core/Request.h"
#include "shop/activity/MainSceneSubLayer.h"

namespace qen {

class VipReward : public MainSceneSubLayer {
private:
    void onEnter() override;

    void onInfo(const Reply& reply);
    void updateData();
    void onAccept();
    void onAccepted(const Reply& reply);
    static void onBuy();

    int m_daysLeft = 0;
    bool m_isOpen = false;
};

} // namespace qen
