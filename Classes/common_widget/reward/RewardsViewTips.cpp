/*
 * Shows a list of rewards after an opening effect that depends on their source. Two layouts work
 * together: m_stage plays the effect on the used item, and m_ui holds the title, the frame and the
 * icons. onEnter() fills and sizes the frame first, then starts the effect, whose end leads to
 * reveal(). A source without an effect is revealed at once.
 */
#include "common_widget/reward/RewardsViewTips.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/reward/IconView.h"
#include "common_widget/reward/Unveiling.h"

#include <algorithm>

namespace qen {
namespace {

const Vec2 ItemPlace{320, 555};
constexpr float RevealTime = 0.3F;

} // namespace

void RewardsViewTips::onEnter()
{
    m_stage = content().add<Layout>(Unveiling::LayoutFile);
    m_ui = content().add<Layout>("all_ui_layout_res/ui_layout_rewards_tip.json");
    addIcons(enterArg()[0].asJson(), enterArg()[1].asJson());

    const NodePtr item = Unveiling::showItem(*m_stage, enterArg()[3].asJson());
    switch (enterArg()[2].as<RewardSource>()) {
    case RewardSource::Decomposition: return takeApart(*item, "all_ui_layout_res/rewards_tips_title_decomposition.png");
    case RewardSource::Recast: return takeApart(*item, "all_ui_layout_res/rewards_tips_title_recasting.png");
    case RewardSource::BoxOpened: return openBox();
    default: return reveal();
    }
}

void RewardsViewTips::onExit()
{
    Tips::onExit();
    m_stage = m_ui = nullptr;
}

void RewardsViewTips::addIcons(JsonView rewards, JsonView souls)
{
    // The frame holds two rows and grows by a third. Beyond that it shows half of a fourth, and scrolls.
    constexpr int RowHeight = 100;
    constexpr int NamesHeight = 30;
    const int soulRows = IconView::rowsFor(souls);
    // Two rows of rewards and two of souls make 2 extra rows: the view scrolls and the frame grows
    // by 150. With one row of each there are none, and it grows only by 30 for the names.
    const int extraRows = std::max(IconView::rowsFor(rewards) + soulRows - 2, 0);
    const bool scrolling = extraRows > 1;
    const int growth = scrolling ? RowHeight * 3 / 2 : RowHeight * extraRows + NamesHeight * soulRows;

    // All three parts grow by the same amount, so that background, box and icon panel still fit
    // each other.
    for (const char* name : {"ui_ctn_bg", "ui_ctn_box", "panel_icons"}) {
        Node& part = m_ui->node(name);
        part.setSize({part.size().width, part.size().height + static_cast<float>(growth)});
    }
    Node& panel = m_ui->node("panel_icons");
    // The panel's size is read after it has grown, since IconView centres or clips its rows by it.
    panel.add<IconView>(rewards, souls, panel.size(), scrolling);
}

void RewardsViewTips::openBox()
{
    constexpr float RattleSpeed = 1.09F;
    constexpr float RattleTime = 1.6F;
    m_ui->image("img_title").setPicture("all_ui_layout_res/rewards_tips_title_gongxihuode.png");
    Unveiling::openBox(*m_stage, ItemPlace, RattleSpeed, RattleTime, [this] {
        // Only the rays fade in; celebrate() does not hand out the confetti.
        Unveiling::celebrate(*m_stage, ItemPlace)->runAction(fadeIn(RevealTime));
        reveal();
    });
}

void RewardsViewTips::takeApart(Node& item, std::string_view title)
{
    m_ui->image("img_title").setPicture(title);
    // The item shrinks to almost nothing within 0.8 s while the light effect plays over it.
    item.runAction(scaleTo(0.8F, 0.01F));
    Unveiling::enchant(*m_stage, ItemPlace, [this] { reveal(); });
}

void RewardsViewTips::reveal()
{
    // Needed after takeApart() and for sources without an effect; after a burst the panel is
    // hidden already.
    m_stage->hide("pnl_shake");
    m_ui->show("ui_ctn_bg");
    m_ui->node("ui_ctn_bg").runAction(fadeIn(RevealTime));
    // Set up only now, so this handler can't close the list while the effect is still running.
    closeOnOutsideTap(m_ui->node("panel_icons"), [this] { close(Value::array(PopResultShop, PopResultClosed)); });
}

} // namespace qen
