// The pop-up of an equipment or of a fragment of one: up to three pages to swipe through, the actions that suit the
// screen below, and the mounting of soul stones.
#pragma once

#include "common_widget/pager/ScrollView.h"
#include "core/Request.h"
#include "growth/tips/EquipmentPages.h"
#include "growth/tips/ItemTips.h"

#include <optional>

namespace qen {

class EquipmentTips : public ItemTips, private ScrollViewDelegate {
public:
    void onPopBack(const Value& result) override;

private:
    enum class PageKind { Attributes, Souls, Suit };
    struct Page {
        PageKind kind;
        WidgetPtr panel;
    };

    void onEnter() override;

    const Equipment& record() const;
    void showHead();
    void showPrices();
    void showActions();
    void sellEquipment();
    void closeAndGoTo(std::string_view layer, const Value& argument);

    void buildPages();
    void onCreateCell(int index, Node& page) override { onUpdateCell(index, page); }
    void onUpdateCell(int index, Node& page) override;
    void onScrollEnd(int index, Node& page) override;

    void pickStone(int slot);
    /// Mounts or removes a stone.
    void sendStoneChange(Request request);
    Request stoneRequest(const char* service, int slot) const;

    std::vector<Page> m_pages;
    std::shared_ptr<ScrollView> m_pager;
    std::optional<SoulSlotList> m_slots;
};

} // namespace qen
