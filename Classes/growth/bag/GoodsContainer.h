// One tab of the bag: the grid of the items that belong on it.
#pragma once

#include "growth/bag/GoodsTableView.h"

namespace qen {

enum BagTab { BagTabEquipment, BagTabOther, BagTabFragments, BagTabCount };

class GoodsContainer : public Node {
public:
    GoodsContainer(BagTab kind, Rect area) : m_kind(kind), m_area(area) {}
    void init() override;

    /// With `reset` the list starts from the top; otherwise the same rows stay in view.
    void updateData(bool reset);

private:
    std::vector<GoodsGroup> groups() const;

    BagTab m_kind;
    Rect m_area;
    std::shared_ptr<GoodsTableView> m_table;
};

} // namespace qen
