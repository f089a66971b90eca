// The grid of all skills, each with its level, its name and the marks that say what can be done with it.
#pragma once

#include "common_widget/item/IconTile.h"
#include "common_widget/list/ListView.h"

namespace qen {

class SkillTableLayer : public ListView {
public:
    explicit SkillTableLayer(Size viewSize);

    /// Lists the skills as the player's state has them now. A tap on one acts by `clickMode`.
    void updateData(IconClickMode clickMode);

private:
    void showSkill(Widget& cell, int index) const;

    IconClickMode m_clickMode = IconClickMode::SkillTips;
};

} // namespace qen
