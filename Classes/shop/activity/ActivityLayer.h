// The hub of the standing events: a strip of tabs, and below it one page at a time. Which pages there are follows
// the counters of "homeEvent" at the time of entry. Any enter argument starts it afresh; without one it shows the tab
// that it showed last.
#pragma once

#include "common_widget/list/ListView.h"
#include "hub/main/MainSceneLayer.h"
#include "shop/activity/MainSceneSubLayer.h"

namespace qen {

class ActivityLayer : public MainSceneLayer, public ActivityBadges {
public:
    void onPopBack(const Value& result) override;
    void updateYellowFocus() override;

private:
    struct Page {
        std::shared_ptr<MainSceneSubLayer> layer;
        /// Its counter in "homeEvent".
        std::string badgeKey;
    };

    void onEnter() override;
    void onExit() override;

    void creatSubLayer();
    void creatSubMenu(Widget& ui);
    void registerSubLayer(std::string name, std::shared_ptr<MainSceneSubLayer> page, std::string badgeKey = "None");
    int tabToOpen() const;
    /// Empty past the last tab.
    std::string getSubLayerName(int index) const;
    /// None for a page that this entry did not register.
    std::shared_ptr<MainSceneSubLayer> getRegisterSubLayer(std::string_view name) const;
    void runSubLayer(const std::string& name, const Value& argument = {});
    void onItem(int index);
    void replaceSubLayer(const std::string& name, const Value& argument = {});
    static void setBackGround(std::string_view pageName);
    static void goBackToHome();

    /// In the order of their tabs.
    std::vector<Page> m_pages;
    std::shared_ptr<MainSceneSubLayer> m_current;
    std::shared_ptr<ListView> m_tabs;
    int m_selected = 0;
};

} // namespace qen
