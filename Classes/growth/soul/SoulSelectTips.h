// Asks up to which quality stones are to be devoured. It closes with [PopResultTips, PopResultClosed, SoulPick].
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

enum class SoulPick { None = -1, Green = 1, Blue = 2, Purple = 3 };

constexpr int highestQualityOf(SoulPick pick)
{
    return static_cast<int>(pick) + 1;
}

class SoulSelectTips : public Tips {
public:
    void onTouchEnded(const Touch&) override { pick(SoulPick::None); }

private:
    void onEnter() override;
    void pick(SoulPick choice);
};

} // namespace qen
