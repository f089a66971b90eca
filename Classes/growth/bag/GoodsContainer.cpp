#include "growth/bag/GoodsContainer.h"

#include "core/GameManager.h"

#include <array>

namespace qen {

void GoodsContainer::setLayerId(BagTab kind)
{
    constexpr std::array EmptyTexts{"bag_no_equipment", "bag_no_items", "bag_no_fragments"};
    m_kind = kind;
    m_table = add<GoodsTableView>(Size{m_area.width, m_area.height},
                                  GoodsTableView::Options{.levelLock = true, .empty = EmptyTexts[m_kind]});
    m_table->setPosition(m_area.x, m_area.y);
}

void GoodsContainer::updateData(bool reset)
{
    if (player().isNUll())
        return;
    m_table->setContentData(groups());
    m_table->updateData(reset);
}

std::vector<GoodsGroup> GoodsContainer::groups() const
{
    if (m_kind == BagTabEquipment)
        return equipmentGroups();
    if (m_kind == BagTabFragments)
        return {goodsOf(player().section("fragments"))};

    GoodsGroup others;
    for (const char* section : {"case", "key", "powerMedicines", "skillBooks", "almightys", "monsterSoul"})
        for (const JsonView item : player().section(section))
            others.items.push_back(item.value());
    return {others};
}

} // namespace qen
