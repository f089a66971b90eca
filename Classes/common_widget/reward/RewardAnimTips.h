// Unveils the one prize of a box, a merge or a suit. Its argument is [RewardSource, the prize's icon, JSON of the item
// that was used]; a tap closes it once the show is over.
#pragma once

#include "common_widget/item/IconNode.h"
#include "common_widget/item/ItemCodes.h"
#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class RewardAnimTips : public Tips {
public:
    void onTouchEnded(const Touch& touch) override;

private:
    void onEnter() override;
    void onExit() override;

    RewardSource source() const { return enterArg()[0].as<RewardSource>(); }
    void reveal();
    void showTitle();
    void showSuitTitle(std::string_view picture);

    std::shared_ptr<Layout> m_ui;
    IconPtr m_prize;
    bool m_closable = false;
};

} // namespace qen
