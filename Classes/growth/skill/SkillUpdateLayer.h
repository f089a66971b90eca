// Where a skill is learnt from its book and raised with further ones. Its argument starts with a SkillScreenMode.
#pragma once

#include "core/Request.h"
#include "engine/ui/Layout.h"
#include "growth/skill/SkillRules.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class SkillUpdateLayer : public MainSceneLayer {
public:
    void onPopBack(const Value& result) override;
    void updateLayerData() override { showSkill(); }

private:
    enum class UpgradeKind { Normal, Lucky };

    void onEnter() override;
    void onExit() override;

    void build();
    void readArgument();
    /// Null while none is chosen.
    JsonView skill() const { return m_mode == SkillScreenMode::NoSkill ? JsonView() : skillOfCategory(m_category); }

    void showSkill();
    void showFigures(const Skill& record, const Skill* next);
    void showCosts(const Skill& next);
    void showButtons(const Skill& next);

    void pick() const;
    void learn();
    void onLearnt(const Reply& reply);
    void upgrade(UpgradeKind kind);
    void onUpgraded(const Reply& reply);

    std::shared_ptr<Layout> m_ui;
    NodePtr m_animationLayer;
    SkillScreenMode m_mode = SkillScreenMode::NoSkill;
    int m_category = 0;
    std::string m_returnLayer = "GrowthLayer";
};

} // namespace qen
