// The pop-up over a paused battle. Its enter argument is the battle's level code.
#pragma once

#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class GamePauseLayer : public PopLayer {
protected:
    void onEnter() override;

private:
    std::shared_ptr<Layout> m_ui;
};

} // namespace qen
