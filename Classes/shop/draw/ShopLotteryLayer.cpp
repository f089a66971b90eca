/*
 * Shows the draw panels in a pager and keeps the price, guarantee and free-draw state of the one
 * in view. Turning to another panel drops the old standing and asks the server again; the answer
 * fills m_standing, and a repeating timer then runs the countdown and refreshes the buttons. A tap
 * is checked against that standing or the player's currency and handed on as an argument to the
 * result screen, which sends the draw request. Until an answer arrives no draw counts as free, so
 * the buttons go by price.
 */
#include "shop/draw/ShopLotteryLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "core/GameManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "shop/draw/DrawKind.h"

#include <fmt/core.h>

#include <utility>

namespace qen {
namespace {

// Names of the layout nodes and animation files for one panel. Its place in Panels serves as the
// pager's cell index and as m_panel, and it also picks the row of DrawKinds and of the server's
// lotteryInfos, so these orders must agree.
struct Panel {
    const char* page;
    const char* bottom;
    const char* tab;
    const char* movement;
    const char* particles;
};

/// A panel has the number of its first kind of draw.
constexpr std::array<Panel, 3> Panels{{
    {"panel_scroll_equip", "panel_btm_equip", "ui_btn_topFirst", "anim_lottery_type01", "zhuangbeilizi"},
    {"panel_scroll_skill", "panel_btm_skill", "ui_btn_topSecond", "anim_lottery_type02", "jinenglizi"},
    {"panel_scroll_fragment", "panel_btm_fragment", "ui_btn_topThird", "anim_lottery_type03", "jinenglizi"},
}};

const Vec2 NewMarkPlace{158, 60};
constexpr int NewMarkZ = 100;
constexpr int NewMarkTag = 4;

void addAnim(Node& page, const Panel& panel)
{
    const Vec2 middle = page.size().center();
    Armature::playOn(page, "anim_lottery_type", panel.movement, middle);
    page.add<ParticleSystem>(fmt::format("animations/anim_lottery_type/{}.plist", panel.particles))
        ->setPosition(middle);
}

/// The mark that says a draw is free now.
void addYellowDot(Node& button, bool shown)
{
    if (!shown)
        button.removeChildByTag(NewMarkTag);
    else if (!button.childByTag(NewMarkTag))
        Armature::playOn(button, "ui_layout_shop_new", {}, NewMarkPlace, NewMarkZ)->setTag(NewMarkTag);
}

} // namespace

void ShopLotteryLayer::onEnter()
{
    // State of an earlier visit is dropped before anything is shown, so the automatic turn to the
    // skill books can happen again and old answers are not used.
    m_switchedOnce = false;
    m_infos = Json::Value();
    loadLayout("ui_layout_shop/ui_layout_shop_lottery.json");
    initUI();
    showPanel(EquipmentDraw);
    getDataFromServer();
}

void ShopLotteryLayer::initUI()
{
    // wireDraw() appends, so without this a second entry would list each button twice.
    m_draws.clear();
    m_ui->onTap("ui_btn_return", onBack);
    m_ui->setText("ui_numLabel_friend", player().attribute("fsp").asInt());
    for (const DrawIndex index : {EquipmentDraw, SkillBookDraw}) {
        // Both diamond panels use the same child names, so the panel's name in front tells their
        // buttons apart. The friend and gold buttons share one panel and have distinct names
        // instead.
        const std::string panel = std::string(Panels[index].bottom) + "/";
        wireDraw(panel + "ui_btn_buyOnce", panel + "atl_one", DrawKinds[index].single);
        wireDraw(panel + "ui_btn_buyTen", panel + "atl_ten", DrawKinds[index].ten);
    }
    wireDraw("ui_btn_one_friend", "atl_one_friend", DrawKinds[FriendDraw].single);
    wireDraw("ui_btn_ten_friend", "atl_ten_friend", DrawKinds[FriendDraw].ten);
    wireDraw("ui_btn_one_gold", "atl_one_gold", DrawKinds[GoldDraw].single);
    wireDraw("ui_btn_ten_gold", "atl_ten_gold", DrawKinds[GoldDraw].ten);
    addPager();
    showDrawButtons();
}

void ShopLotteryLayer::showDrawButtons()
{
    for (const auto& [button, code] : m_draws) {
        const bool ten = code == DrawKinds[drawIndexOf(code)].ten;
        // m_standing belongs to the panel shown, so only that panel's single draw may be free.
        // With the equipment panel up, 70000005 can be free, while 70000006 and the skill-book
        // codes go by price.
        const bool free = !ten && code == DrawKinds.at(m_panel).single && isFreeNow(false);
        const std::string_view reason = free ? "" : shortOfFor(code);
        showAllowed(m_ui->button(button), text(ten ? "lottery_ten" : "lottery_one"),
                    reason.empty() ? "" : text(reason));
    }
}

void ShopLotteryLayer::onBack()
{
    hub().replaceLayer("ShopLayer");
}

// Sets the price, records the button for showDrawButtons() and binds the tap. The code itself
// decides between single and ten: 70000006 is the ten of its kind and gets clickTen().
void ShopLotteryLayer::wireDraw(const std::string& button, const std::string& price, int code)
{
    m_ui->setText(price, drawPrice(code));
    m_draws.emplace_back(button, code);
    if (code == DrawKinds[drawIndexOf(code)].ten)
        m_ui->onTap(button, [this, code] { clickTen(code); });
    else
        m_ui->onTap(button, [this, code] { clickOne(code); });
}

void ShopLotteryLayer::addPager()
{
    Node& area = m_ui->node("pnl_pages");
    // The delegate base is private, so the conversion has to be written here, inside the class,
    // where it is accessible.
    m_pager = area.add<RecircleScrollView>(static_cast<ScrollViewDelegate&>(*this), static_cast<int>(Panels.size()));
    m_pager->setTouchPriority(BehindArrows);
    m_pager->enableClip(true);
    m_pager->setViewSize(area.size(), static_cast<int>(area.size().width));
    m_ui->onTap("btn_left", [this] { onClickLeft(); });
    m_ui->onTap("btn_righ", [this] { onClickRight(); });
    m_ui->playTimeline("leftarrow");
    m_ui->playTimeline("rightarrow");
}

void ShopLotteryLayer::onClickLeft()
{
    m_pager->turnPrePage();
}

void ShopLotteryLayer::onClickRight()
{
    m_pager->turnNextPage();
}

// Fills a pager page with a copy of the panel's template from the layout. The page is emptied
// first, because it may be filled again and would otherwise stack copies and animations.
void ShopLotteryLayer::onUpdateCell(int index, Node& page)
{
    const WidgetPtr content = m_ui->widget(Panels.at(index).page).clone();
    centerAt(*content, {0, 0});
    addAnim(*content, Panels.at(index));
    page.removeAllChildren();
    page.addChild(content);
}

void ShopLotteryLayer::onScrollEnd(int index, Node& /*page*/)
{
    // A swipe that falls back to the same panel keeps its standing and running countdown and sends
    // no request.
    if (index == m_panel)
        return;
    showPanel(index);
    getDataFromServer();
}

void ShopLotteryLayer::showPanel(int panel)
{
    m_panel = panel;
    // The standing and timer of the panel left behind must go first, or checkNow() would write its
    // numbers into the new panel until the next answer.
    m_standing.reset();
    unschedule("countdown");
    for (int index = 0; index < std::ssize(Panels); ++index) {
        m_ui->show(Panels.at(index).bottom, index == panel);
        m_ui->button(Panels.at(index).tab).setBright(index != panel);
    }
    const Lottery& single = tables().m_lotteryMap[DrawKinds.at(panel).single];
    m_ui->setText("ui_label_tips", formatText(single.desc, single.mgp));
}

void ShopLotteryLayer::getDataFromServer()
{
    Request("lottery.info").send(this, &ShopLotteryLayer::onInfo, OwnCodes);
}

void ShopLotteryLayer::onInfo(const Reply& reply)
{
    // On failure m_standing stays empty, so the panel remains usable with its normal prices.
    if (!reply.ok())
        return;
    m_infos = reply.data()["lotteryInfos"].value();
    resetData();
}

// Picks the shown panel's entry out of the last answer and starts its countdown. With 3600 left
// for equipment and 0 for skill books the shop turns to the books; with 0 for both it stays where
// it is.
void ShopLotteryLayer::resetData()
{
    const JsonView infos = m_infos;
    const auto untilFree = [&](int panel) { return infos[panel]["remainFree"].asInt64(); };
    // Once in each visit: the first answer that finds only the skill books free turns the shop to them.
    if (!m_switchedOnce && untilFree(EquipmentDraw) != 0 && untilFree(SkillBookDraw) == 0) {
        m_switchedOnce = true;
        m_pager->goToCellForIndexWithoutAnim(SkillBookDraw);
        // Changes m_panel, so the lines below already read the skill-book entry of the same answer
        // and no further request is needed.
        showPanel(SkillBookDraw);
    }
    // The panel with cheers and coins has no guarantee, so it ends here without a standing or a
    // timer.
    if (!DrawKinds.at(m_panel).hasGuarantee() || infos[m_panel].isNull())
        return;

    m_standing = {Countdown(untilFree(m_panel)), infos[m_panel]["remainTimes"].asInt()};
    // Run once directly, so the labels are right before the first interval has passed.
    checkNow();
    schedule("countdown", Countdown::TickSeconds, [this] { checkNow(); });
}

// Runs on each tick. The price and the free mark replace each other, and the buttons are refreshed
// too, since a greyed single draw becomes available the moment the countdown ends.
void ShopLotteryLayer::checkNow()
{
    if (!m_standing)
        return;
    m_standing->untilFree.tick();
    const bool isFree = m_standing->untilFree.isOver();
    Widget& panel = m_ui->widget(Panels.at(m_panel).bottom);
    panel.setText("ui_label_freeTip", text("shop_str_time", m_standing->untilFree.text()));
    for (const char* priced : {"ui_label_freeTip", "img_dia", "atl_one"})
        panel.show(priced, !isFree);
    panel.show("img_freeNow", isFree);
    addYellowDot(panel.node("ui_btn_buyOnce"), isFree);
    showGuarantee(panel, DrawKinds.at(m_panel), m_standing->drawsBeforePrize);
    showDrawButtons();
}

bool ShopLotteryLayer::isFreeNow(bool isTen) const
{
    return !isTen && m_standing && m_standing->untilFree.isOver();
}

bool ShopLotteryLayer::checkEnough(int code, bool isTen) const
{
    // The free test comes first: qen::checkEnough() would tell a player short of diamonds what is
    // missing even though this draw costs nothing.
    return isFreeNow(isTen) || qen::checkEnough(code);
}

void ShopLotteryLayer::clickOne(int code)
{
    if (!checkEnough(code, false))
        return;
    // Only a free draw uses up a lottery notice, and the count is tested first so that it is not
    // lowered below zero.
    if (isFreeNow(false) && game().getActiviyFocusNum("lottery") > 0)
        game().minusActivityFocus("lottery");
    startDraw(code, false);
}

void ShopLotteryLayer::clickTen(int code)
{
    if (checkEnough(code, true))
        startDraw(code, true);
}

void ShopLotteryLayer::startDraw(int code, bool isTen)
{
    // A ten-draw for equipment with seven draws to go passes [70000006, 1, 7]. Without a standing
    // the last number is 0, which makes the result screen ask the server after a single draw with
    // a guarantee.
    hub().replaceLayer("ShopLotteryLayer_Ani",
                       Value::array(code, isTen ? 1 : 0, m_standing ? m_standing->drawsBeforePrize : 0));
}

} // namespace qen
