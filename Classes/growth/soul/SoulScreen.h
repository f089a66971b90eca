// The base of the soul layers, which build their layout anew for every showing. Three of them share a row of tabs.
#pragma once

#include "engine/ui/Layout.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class SoulScreen : public MainSceneLayer {
protected:
    enum Tab { HuntTab, BagTab, UpgradeTab };

    void onExit() override;
    void bindTabs(Tab own);

    std::shared_ptr<Layout> m_ui;
};

} // namespace qen
