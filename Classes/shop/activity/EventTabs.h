// The strip of picture tabs above the standing and the limited events.
#pragma once

#include "common_widget/list/ListView.h"

namespace qen {

struct EventTab {
    /// Its picture is the strip's prefix and this name. Driver scripts know it as "tab_NAME".
    std::string name;
    bool isChosen = false;
    bool hasNews = false;
};

/// `describe` is asked again whenever the strip is reloaded or refreshed.
std::shared_ptr<ListView> addEventTabs(Widget& ui, std::string panel, std::string picturePrefix,
                                       std::function<EventTab(int index)> describe, std::function<void(int index)> tap);

} // namespace qen
