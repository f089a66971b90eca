// What a won floor of the tower dropped. Its argument is the JSON array of the drops.
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

class ChallengeSuccessAwardLayer : public Tips {
public:
    void onTouchEnded(const Touch& touch) override;

private:
    void onEnter() override;

    bool m_mayClose = false;
};

} // namespace qen
