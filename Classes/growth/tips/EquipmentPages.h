// The three pages of "EquipmentTips". Each is given the item, which may be a fragment or only on show, and the record
// of the equipment that it is or becomes.
#pragma once

#include "common_widget/list/ListView.h"
#include "data/records/ItemRecords.h"
#include "engine/io/Json.h"

namespace qen {

void showAttributePage(Widget& page, JsonView item, const Equipment& record);
void showSuitPage(Widget& page, JsonView item, const Equipment& record);

/// One row for each soul-stone slot: its stone, or that it is empty or still locked.
class SoulSlotList {
public:
    struct Actions {
        std::function<void(int slot)> pick;
        std::function<void(int slot)> remove;
    };

    SoulSlotList(Widget& page, const Equipment& record, Actions actions);
    SoulSlotList(const SoulSlotList&) = delete;
    SoulSlotList& operator=(const SoulSlotList&) = delete;

    void show(JsonView item);

private:
    void showSlot(Widget& row, int slot) const;
    void showVacancy(Widget& row, int slot) const;

    Equipment m_record;
    Actions m_actions;
    Json::Value m_item;
    std::shared_ptr<ListView> m_table;
};

} // namespace qen
