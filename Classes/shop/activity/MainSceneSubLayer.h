// The base of the pages of "ActivityLayer". A page builds itself on every showing and keeps nothing between them.
#pragma once

#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class MainSceneSubLayer : public GameLayer {
protected:
    void onExit() override
    {
        setEnterArg({});
        removeAllChildren();
        m_ui.reset();
    }

    std::shared_ptr<Layout> m_ui;
};

} // namespace qen
