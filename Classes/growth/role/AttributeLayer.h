// The hero's screen: the five figures, what is worn on the six body positions, and the skill chosen for battle.
#pragma once

#include "engine/ui/Layout.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class AttributeLayer : public MainSceneLayer, public AttributeDisplay {
public:
    void updateData() override;
    void updateLayerData() override { updateData(); }
    void onPopBack(const Value& result) override;

private:
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void build();
    void showSlot(int bodyPos);
    void showSkill();

    std::shared_ptr<Layout> m_ui;
    float m_bodyRestY = 0;
    /// Falls from 1 to 0 with every pulse of the light under the hero.
    float m_lightPhase = 1;
};

} // namespace qen
