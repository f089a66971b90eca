// The pop-up of a lost battle: a revive for diamonds, ways to grow stronger, or giving up. Its enter argument is the
// per cent of HP that the monster has left; negative when it outlasted the last round, which no revive can mend.
#pragma once

#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class GameReviveLayer : public PopLayer {
protected:
    void onEnter() override;
    void onExit() override;

private:
    void showMonster(int percent);
    void showRecommendations();
    void playEntry();

    std::shared_ptr<Layout> m_ui;
};

} // namespace qen
