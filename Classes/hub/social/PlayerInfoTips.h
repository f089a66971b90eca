// The hero's own card, with the times until the next point of power and until it is full.
#pragma once

#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class PlayerInfoTips : public Tips {
public:
    void onTouchEnded(const Touch&) override;

protected:
    void onEnter() override;

private:
    void showValues();
    void showExp();
    void showPower();

    std::shared_ptr<Layout> m_ui;
};

} // namespace qen
