// One of the result screen's five chests, which turns over to show what the win dropped.
#pragma once

#include "common_widget/item/IconNode.h"
#include "engine/scene/Sprite.h"

namespace qen {

class RewardChest : public Node {
public:
    static constexpr int Count = 5;
    static constexpr int VipIndex = 4;
    /// The look of the VIP's chest for those whose level doubles it.
    static constexpr int SuperVipLook = 5;

    static std::string picture(int look);

    RewardChest(int index, int look) : m_index(index), m_lid(make<Sprite>(picture(look))) {}
    void init() override;

    void setReward(JsonView item);
    /// Opens when its turn has come, and then calls back. An empty chest stays closed, dims and locks.
    void reveal(std::function<void()> onOpened);

private:
    void open();
    void lock();

    int m_index;
    std::shared_ptr<Sprite> m_lid;
    IconPtr m_icon;
};

} // namespace qen
