// Celebrates a level-up: the hero's figures in "lastAttribute" beside those in "attribute".
#pragma once

#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class UpLevelScene : public Tips {
public:
    void onTouchEnded(const Touch& touch) override;

protected:
    void onEnter() override;

private:
    void finish(Layout& ui);

    bool m_finished = false;
};

} // namespace qen
