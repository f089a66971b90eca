/*
 * Builds one button for each world up front and keeps them in `m_pages`; the pager then asks for
 * its cells by index and is given these ready buttons. `m_shownPage` ties the parts together: it
 * picks the page to open on, the header's content, the button that hears taps first and the only
 * one that reacts. It outlasts a visit, while the layout and the pages are made anew in every
 * onEnter. A world counts as unlocked once "points" has something under its code.
 */
#include "hub/stages/WorldLayer.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"
#include "engine/io/Sound.h"
#include "hub/stages/StageWidgets.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace qen {
namespace {

constexpr int PageWidth = 320;
constexpr Color LockedTint{105, 100, 150};
constexpr Vec2 UnlockPosition{320, 470};
constexpr int UnlockZOrder = 10;

bool hasStages(const WorldNormal& world)
{
    return !player().section("points")[std::to_string(world.code)].empty();
}

} // namespace

void WorldLayer::onEnter()
{
    removeAllChildren();
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_world.json");
    m_ui->playTimeline("orbit");
    m_ui->onTap("ui_btn_Return", [] { hub().replaceLayer("HomeLayer"); });
    bindModeTabs(*m_ui, [](const char* key) { hub().replaceLayer("MapLayer", key); });
    showChosenMode(*m_ui, FightEntryKind::Normal);

    // Reads and clears the flag in one step, so that a new world is celebrated once.
    const bool newWorld = std::exchange(player().m_worldUnlocked, false);
    if (newWorld)
        m_shownPage.reset();
    buildPages();
    if (newWorld)
        celebrateNewWorld();
}

void WorldLayer::buildPages()
{
    // The second half of the table is the worlds' hard twins.
    const int count = tables().m_worldNormalMap.size() / 2;
    m_pages.clear();
    // Relies on the table listing the normal worlds first: of 12 entries the first 6 become pages
    // 0 to 5 and the rest are passed over.
    for (const WorldNormal& world : tables().m_worldNormalMap) {
        if (const int page = static_cast<int>(m_pages.size()); page < count)
            m_pages.push_back({world, makeWorldButton(world, page)});
    }
    // Without pages the upper bound below would be -1, and std::clamp needs it to be no less than
    // the lower one. showHeader() also needs a page to read.
    if (m_pages.empty())
        return;

    m_shownPage = std::clamp(m_shownPage.value_or(pageOfNewestWorld()), 0, count - 1);
    Node& panel = m_ui->node("pnl_worlds");
    const auto pager = panel.add<ScrollView5>(static_cast<ScrollViewDelegate&>(*this), count);
    pager->setViewSize(panel.size(), PageWidth);
    pager->goToCellForIndexWithoutAnim(*m_shownPage);
    showHeader();
}

std::shared_ptr<IrregularButton> WorldLayer::makeWorldButton(const WorldNormal& world, int page)
{
    auto button = make<IrregularButton>(fmt::format("dynimic_load_res/{}.png", world.backgroudImg));
    button->setName(fmt::format("world_{}", world.code));
    button->enableCheckAlpha(false);
    // Bound to both events, so that a tap on a locked world, whose touch is disabled, still gets
    // an answer from onWorldTapped().
    const auto onTap = [this, page](IrregularButton&) { onWorldTapped(page); };
    button->addBtnEvent(onTap);
    button->addBtnDisableEvent(onTap);
    if (!hasStages(world)) {
        button->disableTouch();
        button->setColor(LockedTint);
        button->setCascading(false);
        button->add<Sprite>("all_ui_layout_res/point_ui_img_clock.png")->setPosition(button->size().center());
    }
    return button;
}

int WorldLayer::pageOfNewestWorld() const
{
    // World indexes count from 1 and pages from 0, so with the worlds of index 1 to 3 unlocked the
    // result is page 2. A hero with no world yet gets page 0.
    int newest = 0;
    for (const Page& page : m_pages) {
        if (hasStages(page.world))
            newest = std::max(newest, page.world.index - 1);
    }
    return newest;
}

void WorldLayer::onUpdateCell(int index, Node& page)
{
    // The buttons belong to `m_pages` and go into cells again and again, so they are taken out
    // without cleanup.
    page.removeAllChildren(Cleanup::No);
    page.addChild(m_pages[index].button);
}

void WorldLayer::onScrollEnd(int index, Node& /*page*/)
{
    m_shownPage = index;
    showHeader();
}

void WorldLayer::showHeader()
{
    const int shown = m_shownPage.value_or(0);
    const WorldNormal& world = m_pages[shown].world;
    m_ui->setText("lbl_world_number", text("world_number", shown + 1));
    m_ui->setText("ui_text_world_name", world.name);
    m_ui->setText("ui_nb_sb_count", fmt::format("{}/{}", countStarsOfKey(std::to_string(world.code)), world.maxSbp));
    // The world in the middle lies over its neighbours, and so hears of a tap first.
    for (int page = 0; page < std::ssize(m_pages); ++page)
        m_pages[page].button->setIBTouchPriority(page == shown ? 1 : 2);
}

void WorldLayer::onWorldTapped(int page)
{
    // Only the page in the middle reacts. While no page is set the comparison is unequal too, and
    // the tap is ignored.
    if (page != m_shownPage)
        return;
    Sound::playEffect("ef_button.mp3");
    const WorldNormal& world = m_pages[page].world;
    // Being unlocked is checked before the level, so the level text appears only for a world that
    // already has stages. The first world has a text of its own, as no earlier one could unlock
    // it.
    if (!hasStages(world))
        showAlertDialog(text(page == 0 ? "expectation" : "worldLocked"), AlertOk);
    else if (player().attribute("level").asInt() < world.userLevel)
        showAlertDialog(text("worldLocked2", world.userLevel), AlertOk);
    else
        hub().replaceLayer("MapLayer", std::to_string(world.code));
}

void WorldLayer::celebrateNewWorld()
{
    ArmatureCache::getInstance().load("animations/anim_point_unlcok/anim_point_unlock.ExportJson");
    const auto veil = make<PopLayer>();
    veil->setName("world_unlock");
    addChild(veil, UnlockZOrder);
    // The veil lifts at the movement's "end" event; its completion lifts it only where the event never came.
    const auto lift = [](Armature& armature) {
        // Both handlers below may call this, so the second call must find nothing to do: by then
        // the armature has no parent or the veil has none.
        if (const NodePtr veil = armature.parent(); veil && veil->parent())
            veil->removeFromParent();
    };
    const auto unlock = Armature::playOn(*veil, "anim_point_unlock", {}, UnlockPosition);
    unlock->onFrameEvent([lift](Armature& armature, const FrameEvent& event) {
        if (event.name == "end")
            lift(armature);
    });
    unlock->onComplete(lift);
    Sound::playEffect("ef_unlock_level.mp3");
}

} // namespace qen
