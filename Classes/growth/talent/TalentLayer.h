// The talent screen, which switches between its two pages.
#pragma once

#include "growth/talent/TalentContent.h"

namespace qen {

class TalentLayer : public MainSceneLayer {
public:
    void updateLayerData() override { m_content->updateLayerData(); }

private:
    void onEnter() override;
    void onExit() override;

    void showPage(int page);

    std::shared_ptr<TalentContent> m_content;
};

} // namespace qen
