// What each floor of the tower would pay this hero: coins, and so many drops that are still unknown.
#pragma once

#include "challenge/ActivityRankRuleTips.h"

namespace qen {

class ChallengeExpectedAwardLayer : public ActivityRankRuleTips {
private:
    void onEnter() override;
    int rowCount() const override;
    void showRow(Widget& row, int index) const override;
};

} // namespace qen
