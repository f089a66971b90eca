/*
 * Builds a horizontal strip of tabs that stores no tab data itself: each cell is filled from what
 * `describe` returns at that moment, so the owner changes its own state first and then reloads or
 * refreshes the strip.
 */
#include "shop/activity/EventTabs.h"

#include "common_widget/ScreenHelpers.h"

#include <fmt/format.h>

namespace qen {

std::shared_ptr<ListView> addEventTabs(Widget& ui, std::string panel, std::string picturePrefix,
                                       std::function<EventTab(int index)> describe, std::function<void(int index)> tap)
{
    // Both values are moved into the filler, which is used after this function has returned.
    // Prefix "limit_btn_" and name "2" give "ui_layout_activity/limit_btn_2.png".
    auto fill = [prefix = std::move(picturePrefix), describe = std::move(describe)](Widget& cell, int index) {
        const EventTab tab = describe(index);
        cell.setName("tab_" + tab.name);
        cell.image("img_tab").setPicture(fmt::format("ui_layout_activity/{}{}.png", prefix, tab.name));
        cell.show("img_chosen", tab.isChosen);
        cell.show("img_new", tab.hasNews);
    };
    auto tabs = addList(ui, {.panel = std::move(panel),
                             .row = "ui_layout_activity/tab.json",
                             .empty = "",
                             .direction = ScrollDirection::Horizontal,
                             .fill = std::move(fill),
                             .tap = std::move(tap)});
    addMoreArrows(*tabs);
    return tabs;
}

} // namespace qen
