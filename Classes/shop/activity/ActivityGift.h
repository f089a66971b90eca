// The page on which the player types a gift code and redeems it.
#pragma once

#include "shop/activity/MainSceneSubLayer.h"

namespace qen {

class ActivityGift : public MainSceneSubLayer {
private:
    void onEnter() override;

    void onClickGet();
};

} // namespace qen
