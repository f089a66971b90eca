// Every skill of the game, five in a row: to browse, to choose one for battle, or to pick one for the upgrade screen.
#pragma once

#include "engine/ui/Layout.h"
#include "growth/skill/SkillRules.h"
#include "growth/skill/SkillTableLayer.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class SkillLayer : public MainSceneLayer {
public:
    void onPopBack(const Value& result) override;
    void updateLayerData() override { showSkills(); }

private:
    void onEnter() override;

    void build();
    bool isPicker() const { return m_mode == SkillScreenMode::PickFirst || m_mode == SkillScreenMode::PickAnother; }
    void showSkills();
    void choose(std::uint64_t id);
    void goBack() const;

    std::shared_ptr<Layout> m_ui;
    std::shared_ptr<SkillTableLayer> m_table;
    SkillScreenMode m_mode = SkillScreenMode::Bag;
    /// The icon that goes back to the upgrade screen when no other skill is picked.
    Value m_keptSkill;
};

} // namespace qen
