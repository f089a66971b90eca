/*
 * Registers the pages that are available on entry, chooses a tab, builds the tab strip and shows
 * the chosen page. That order matters: tabToOpen checks against the number of pages, and the strip
 * marks and scrolls to m_selected. A tap runs from onItem through replaceSubLayer, which takes the
 * current page off, to runSubLayer, which puts the new one on. The pages are made anew on each
 * entry and dropped on exit, while m_selected stays for the next entry.
 */
#include "shop/activity/ActivityLayer.h"

#include "core/GameManager.h"
#include "shop/activity/ActivityChangeLayer.h"
#include "shop/activity/ActivityGift.h"
#include "shop/activity/ActivityListen.h"
#include "shop/activity/DailyReward.h"
#include "shop/activity/EventParts.h"
#include "shop/activity/EventTabs.h"
#include "shop/activity/VipReward.h"
#include "shop/activity/ranks/ChargeRankLayer.h"

#include <algorithm>

namespace qen {
namespace {

// These are indexes into m_pages, so they must match the order of the first three registrations in
// creatSubLayer.
enum FixedTab { DailyTab, MonthCardTab, ListenTab };

/// So many tabs stay in view to the left of the one that the hub opens on.
constexpr int TabsBefore = 2;

// Returns the base type so that the makers of all pages fit one function pointer in
// AnnouncedPages. A page is thus created only once its flag is found set.
template <typename Page>
std::shared_ptr<MainSceneSubLayer> makePage()
{
    return make<Page>();
}

/// A page that is there while its flag in a group of "homeEvent" is 1.
struct AnnouncedPage {
    const char* name;
    const char* group;
    const char* flag;
    std::shared_ptr<MainSceneSubLayer> (*create)();
};

// The order here is the order of the tabs, after the four that are always registered.
constexpr AnnouncedPage AnnouncedPages[] = {
    {"ActivityChangeLayer", "swap", "1", makePage<ActivityChangeLayer>},
    {"ActivityChangeBuyLayer", "swap", "2", makePage<ActivityChangeBuyLayer>},
    {"ChargeRankLayer", "periodRank", "1", makePage<ChargeRankLayer>},
    {"LotteryRankLayer", "periodRank", "2", makePage<LotteryRankLayer>},
    {"ConsumeRankLayer", "periodRank", "3", makePage<ConsumeRankLayer>},
    {"BoxRankLayer", "periodRank", "4", makePage<BoxRankLayer>},
    {"NormalLevelRankLayer", "periodRank", "5", makePage<NormalLevelRankLayer>},
    {"HardLevelRankLayer", "periodRank", "6", makePage<HardLevelRankLayer>},
};

} // namespace

void ActivityLayer::onEnter()
{
    const auto ui = addEventLayout(*this, "activity");
    ui->onTap("ui_btn_Return", goBackToHome);
    creatSubLayer();
    m_selected = tabToOpen();
    creatSubMenu(*ui);
    runSubLayer(getSubLayerName(m_selected));
}

void ActivityLayer::onExit()
{
    removeAllChildren();
    m_tabs.reset();
    m_current.reset();
    m_pages.clear();
    MainSceneLayer::onExit();
}

void ActivityLayer::onPopBack(const Value& result)
{
    // The local pointer keeps the page alive through the call, even if the call leads to m_current
    // being reset.
    if (const auto page = m_current)
        page->onPopBack(result);
}

void ActivityLayer::updateYellowFocus()
{
    // There is no strip before the first entry or after an exit, and then there is nothing to
    // redraw.
    if (m_tabs)
        m_tabs->refresh();
}

void ActivityLayer::creatSubLayer()
{
    registerSubLayer("DailyReward", make<DailyReward>(), "dailyMark");
    registerSubLayer("VipReward", make<VipReward>(), "monthcard");
    registerSubLayer("ActivityListen", make<ActivityListen>(), "recoverPower");
    registerSubLayer("ActivityGift", make<ActivityGift>());
    for (const AnnouncedPage& page : AnnouncedPages) {
        if (player().section("homeEvent")[page.group][page.flag].asInt() == 1)
            registerSubLayer(page.name, page.create());
    }
}

void ActivityLayer::registerSubLayer(std::string name, std::shared_ptr<MainSceneSubLayer> page, std::string badgeKey)
{
    page->setName(std::move(name));
    m_pages.push_back({std::move(page), std::move(badgeKey)});
}

int ActivityLayer::tabToOpen() const
{
    // There may be fewer pages than last time: a remembered tab 6 with only 5 pages falls back to
    // the daily tab. A remembered daily tab does not return here, but lets the counters below
    // choose.
    if (enterArg().isNull() && m_selected != DailyTab)
        return m_selected < std::ssize(m_pages) ? m_selected : DailyTab;
    if (game().getActiviyFocusNum("recoverPower") == 1)
        return ListenTab;
    return game().getActiviyFocusNum("monthcard") == 1 ? MonthCardTab : DailyTab;
}

void ActivityLayer::creatSubMenu(Widget& ui)
{
    const auto describe = [this](int index) {
        const Page& page = m_pages[index];
        // m_selected is read whenever a tab is described, so a refresh is enough to move the
        // highlight.
        return EventTab{page.layer->name(), index == m_selected, game().getActiviyFocusNum(page.badgeKey) > 0};
    };
    m_tabs = addEventTabs(ui, "panel_titles", "btn_", describe, [this](int index) { onItem(index); });
    m_tabs->reload(std::ssize(m_pages));
    // Opening on tab 5 scrolls to tab 3, and opening on tab 1 scrolls to 0.
    m_tabs->scrollToItem(std::max(m_selected - TabsBefore, 0));
}

std::string ActivityLayer::getSubLayerName(int index) const
{
    if (index < 0 || index >= std::ssize(m_pages))
        return {};
    return m_pages[index].layer->name();
}

std::shared_ptr<MainSceneSubLayer> ActivityLayer::getRegisterSubLayer(std::string_view name) const
{
    const auto page = std::ranges::find(m_pages, name, [](const Page& each) { return each.layer->name(); });
    return page == m_pages.end() ? nullptr : page->layer;
}

/// Shows a page when none is shown, or the shown one again.
void ActivityLayer::runSubLayer(const std::string& name, const Value& argument)
{
    setBackGround(name);
    const auto page = getRegisterSubLayer(name);
    if (!page || page == m_current)
        return;
    m_current = page;
    // The argument is set before the page is added, so that it is there when the page enters.
    page->setEnterArg(argument);
    addChild(page);
}

void ActivityLayer::onItem(int index)
{
    // While a request is waiting, taps are ignored, so the page that may have sent it stays in
    // place.
    if (index == m_selected || game().netState() == NetStateWaiting)
        return;
    const std::string name = getSubLayerName(index);
    if (name.empty())
        return;
    // Must come before updateYellowFocus, which redraws the tabs from it.
    m_selected = index;
    replaceSubLayer(name);
    updateYellowFocus();
}

void ActivityLayer::replaceSubLayer(const std::string& name, const Value& argument)
{
    // An unknown name leaves the current page where it is. Otherwise m_current is emptied here,
    // and runSubLayer fills it again.
    if (const auto page = getRegisterSubLayer(name); page && page != m_current && m_current) {
        m_current->removeFromParent();
        m_current.reset();
    }
    runSubLayer(name, argument);
}

void ActivityLayer::setBackGround(std::string_view pageName)
{
    constexpr int Grotto = 2;
    constexpr int Festival = 6;
    constexpr int Gala = 9;
    if (pageName == "ActivityGift")
        hub().setBackground(Festival);
    else
        hub().setBackground(pageName == "VipReward" ? Gala : Grotto);
}

void ActivityLayer::goBackToHome()
{
    hub().replaceLayer("HomeLayer");
}

} // namespace qen
