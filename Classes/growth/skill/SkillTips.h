// The card of one skill, opened with the icon that was tapped. It closes with a SkillTipsResult or the id to choose.
#pragma once

#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class SkillTips : public Tips {
private:
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;

    void setTipsContent(Layout& ui) const;
    void offerActions(Layout& ui);
    void openUpgrade();
    void listDropStages();

    Json::Value m_skill;
};

} // namespace qen
