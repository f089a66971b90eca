// The quantity chooser: how many to buy, sell or use. Its argument and its answers are those of QuantityMode.
#pragma once

#include "common_widget/item/ItemCodes.h"
#include "engine/ui/Layout.h"

namespace qen {

class SellBooksTips : public Tips {
private:
    void onEnter() override;

    QuantityMode mode() const { return enterArg()[0].as<QuantityMode>(); }
    void showMode(bool limited);
    void setCount(int count);
    Value answer() const;

    std::shared_ptr<Layout> m_ui;
    int m_count = 1;
    int m_maximum = 1;
    int m_unitPrice = 0;
};

} // namespace qen
