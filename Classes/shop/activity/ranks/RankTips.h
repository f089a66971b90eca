// The rules of a period ranking. Its argument is the RankType.
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

class RankTips : public Tips {
private:
    void onEnter() override;
};

} // namespace qen
