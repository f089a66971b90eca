// Lists all that came out of boxes, a recast or a dismantled suit piece. Its argument is [JSON rewards, JSON soul
// stones, RewardSource, JSON of the item that was used], and it closes with [PopResultShop, PopResultClosed].
#pragma once

#include "common_widget/item/ItemCodes.h"
#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class RewardsViewTips : public Tips {
private:
    void onEnter() override;
    void onExit() override;

    void addIcons(JsonView rewards, JsonView souls);
    void openBox();
    void takeApart(Node& item, std::string_view title);
    void reveal();

    std::shared_ptr<Layout> m_stage;
    std::shared_ptr<Layout> m_ui;
};

} // namespace qen
