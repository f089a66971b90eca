// The pop-up that shows what a sweep brought, drop by drop. When the hero gained a level, closing it leads on to the
// level-up screen.
//
// Its enter argument is [the stage's grade, 1 after a level-up, stage code, the reply's data].
#pragma once

#include "common_widget/item/IconNode.h"
#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class SweepResultLayer : public Tips {
protected:
    void onEnter() override;

private:
    void mountDrops(JsonView drops);
    void showEarnings(int stageCode);
    void popDrops();
    void onOk();

    std::shared_ptr<Layout> m_ui;
    std::vector<IconPtr> m_drops;
};

} // namespace qen
