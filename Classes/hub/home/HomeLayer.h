// The home screen: a ring of the three ways into a battle, the buttons of the other features, and on those the marks
// for what waits there. It fetches the marks' counters on every entry and keeps them under "homeEvent" for others.
#pragma once

#include "common_widget/IrregularButton.h"
#include "common_widget/pager/CircleScrollView.h"
#include "engine/ui/Layout.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class HomeLayer : public MainSceneLayer, public CachesData, private CircleScrollViewDelegate {
public:
    void clearData() override;

protected:
    void onEnter() override;

private:
    void build();
    void bindMenu();
    void buildRing();
    void showMorePanel(bool open);
    void showLockSigns();
    void refreshEvents();
    void animateMarks();
    void animateMark(const std::string& feature, bool waiting);

    void onUpdateCell(int index, Node& cell, float depth) override;
    void onScrollEnd(int front, Node& cell) override;

    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<CircleScrollView> m_ring;
    std::vector<std::shared_ptr<IrregularButton>> m_entrances;
};

} // namespace qen
