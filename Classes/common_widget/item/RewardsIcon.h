// The icon of a reward without a record: a currency, bag room, a rune, or a prize that is still unknown. Once it is
// enabled, a tap opens "SimpleTips". Driver scripts know it as "reward_TYPE".
#pragma once

#include "common_widget/item/IconNode.h"

namespace qen {

class RewardsIcon : public IconNode {
public:
    /// Copies the item, gives the copy its "qlty" and draws it.
    void setData(JsonView item, ScrollPane* table = nullptr);

    void enabled() override { m_clickable = true; }
    void disenabled() override { m_clickable = false; }

private:
    void onClick() override;

    bool m_clickable = false;
};

} // namespace qen
