// One tab of the bag: the grid of the items that belong on it.
#pragma once

#include "growth/bag/GoodsTableView.h"

namespace qen {

enum BagTab { BagTabEquipment, BagTabOther, BagTabFragments, BagTabCount };

class GoodsContainer : public Node {
public:
    explicit GoodsContainer(Rect area) : m_area(area) {}

    /// Makes it the list of that tab.
    void setLayerId(BagTab kind);
    /// With `reset` the list starts from the top; otherwise the same rows stay in view.
    void updateData(bool reset);

private:
    std::vector<GoodsGroup> groups() const;

    BagTab m_kind = BagTabEquipment;
    Rect m_area;
    std::shared_ptr<GoodsTableView> m_table;
};

} // namespace qen
