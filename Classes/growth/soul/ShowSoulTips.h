// A soul stone's details. Its argument is [JSON of the stone, 1 to offer its upgrade or 0].
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

class ShowSoulTips : public Tips {
public:
    void onTouchEnded(const Touch& touch) override;

private:
    void onEnter() override;
    void onUpgrade();
};

} // namespace qen
