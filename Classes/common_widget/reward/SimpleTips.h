// Says what a currency or another reward without a record is good for. Its argument is the JSON of a RewardsIcon.
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

class SimpleTips : public Tips {
public:
    void onTouchEnded(const Touch& touch) override;

private:
    void onEnter() override;
};

} // namespace qen
