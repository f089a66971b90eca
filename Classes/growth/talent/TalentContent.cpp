/*
 * Draws one page of talents and runs the cycle of raising them. A tap on the raise button sends
 * "talent.update"; storeTalents writes the reply into the player's state, and onRaised then moves
 * the light and plays the effects. Each step builds a fresh TalentPage from that state instead of
 * keeping one, so the state has to be updated before the screen is. The figures themselves are
 * redrawn by showPage, on entry and through updateLayerData, not by onRaised.
 */
#include "growth/talent/TalentContent.h"

#include "common_widget/ScreenHelpers.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureCache.h"
#include "engine/io/Log.h"
#include "growth/Workbench.h"

#include <fmt/format.h>

#include <cmath>

namespace qen {
namespace {

constexpr float FullTurn = 360;
// Five talents share the wheel, so one seat spans 360 / 5 = 72 degrees.
constexpr float SeatAngle = FullTurn / TalentsPerPage;
constexpr float FullRing = 99.99F;
constexpr int RunningRingOpacity = 150;
constexpr int EffectZOrder = 10;

/// The quality of a page's last round.
constexpr int TopQuality = 4;
/// The milestones of a page are its rises to the qualities 2 to 4, and then this one.
constexpr int Mastery = 3;
constexpr int CelebrationMovement = 1;

constexpr int FirstRefusal = 801;
constexpr int LevelTooLow = 804;
constexpr int LastRefusal = 805;

// With "updateQlty" the reply's "talents" is the page's whole new list and replaces the stored
// one. Without it "talents" is a single entry, which replaces the stored entry of the same "cate"
// and leaves the other four alone.
void storeTalents(int page, JsonView data)
{
    Json::Value& entries = memberOf(player()["talents"], std::to_string(page));
    if (data["updateQlty"].asBool()) {
        entries = data["talents"].value();
        player().clssifyTalents();
        return game().updatePlayerInfo(data["playerInfo"]);
    }
    for (Json::Value& entry : entries) {
        if (asCode(JsonView(entry)["cate"]) == asCode(data["talents"]["cate"]))
            entry = data["talents"].value();
    }
    updatePlayer(data);
}

void sparkle(Node& host, int movement, float scale)
{
    const auto effect = make<Armature>("Anim_talent");
    effect->setPosition(host.size().center());
    effect->setScale(scale);
    host.addChild(effect, EffectZOrder);
    // The effect takes itself off its host when its movement ends, so repeated raises don't pile
    // up finished armatures.
    effect->onComplete([](Armature& armature) { armature.removeFromParent(); });
    effect->play(movement);
}

} // namespace

void TalentContent::onEnter()
{
    // The layout and the ring are built on the first entry only; the page is drawn from the
    // current state on every entry.
    if (!m_ui)
        build();
    showPage();
    const std::optional<int> current = TalentPage(m_page).current;
    turnTo(current);
    // A full turn ends where it began, so this greets the player at the first seat without moving
    // the light off it.
    if (current == 0)
        m_ui->node("ui_img_light01").runAction(rotateBy(0.4F, FullTurn), "turn");
    for (int index = 0; index < TalentsPerPage; ++index)
        boardLine(index).node("lbl_value").runAction(fadeIn(0.6F));
}

void TalentContent::build()
{
    constexpr float RaysTurnTime = 24;

    ArmatureCache::getInstance().load("animations/anim_talent/Anim_talent.ExportJson");
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_talentLayerRound.json");
    m_ui->onTap("ui_btn_LVUp", [this] { raise(); });
    m_ui->node("center_light").runAction(forever(rotateBy(RaysTurnTime, FullTurn)));

    // The ring shares the light's centre, which it reads from the layout, so the layout must exist
    // first.
    m_ring = make<ProgressTimer>("dynimic_load_res/talent_ui_img_light02.png", ProgressTimer::Type::Radial);
    m_ring->setPosition(m_ui->node("ui_img_light01").position());
    m_ui->node("ui_talent_round").addChild(m_ring, 2);
}

Widget& TalentContent::seat(int index) const
{
    return m_ui->widget(fmt::format("ui_talent_{}", index + 1));
}

Widget& TalentContent::boardLine(int index) const
{
    return m_ui->widget(fmt::format("pnl_board_{}", index + 1));
}

void TalentContent::showPage()
{
    const TalentPage page(m_page);
    for (int index = 0; index < TalentsPerPage; ++index)
        showSeat(page, index);
    showRounds(page);

    m_ui->setText("ui_atl_talent_cost", page.cost);
    Label& stars = m_ui->label("ui_atl_talent_sbp");
    stars.setText(std::to_string(player().attribute("sbp").asInt()));
    stars.setColor(canPay(page.cost, "sbp") ? White : ShortColor);
    // Mastery is asked first because a mastered page keeps a cost of 0, which says nothing about
    // the player's stars. The reason stays empty when the raise may go ahead.
    const std::string reason = !page.current               ? text("talent_mastered")
                               : !canPay(page.cost, "sbp") ? text("talent_short_stars")
                                                           : "";
    showAllowed(m_ui->button("ui_btn_LVUp"), text("talent_raise"), reason);
}

void TalentContent::showSeat(const TalentPage& page, int index)
{
    const TalentPage::Seat& shown = page.seats.at(index);
    const TalentCate& category = tables().m_talentCateMap[shown.talent.cate];

    Widget& button = seat(index);
    // Icon numbers run on across the pages: the first seat of page 2 gets (2 - 1) * 5 + 0 + 1 = 6,
    // thus "icon_gift06".
    button.image("img_icon")
        .setPicture(fmt::format("icon/icon_gift{:02}.png", (m_page - 1) * TalentsPerPage + index + 1));
    button.image("img_box").setPicture(
        fmt::format("all_ui_layout_res/talent_ui_ctn_layer_talent_box0{}.png", page.qlty));
    button.onTap([description = category.detailDesc] { toast(description); });

    Widget& line = boardLine(index);
    line.setText(fmt::format("ui_txt_boardTalentName{}", index + 1), category.name);
    line.setText(fmt::format("ui_txt_boardTalentName{}_c", index + 1), category.name);
    line.setText("lbl_effect", category.desc);
    line.setText("lbl_value", page.format(shown.value()));
    line.show("pnl_selected", page.current == index);
    // An unlearnt talent has the value 0 and is its own next step, so its whole effect is shown as
    // the increase. A learnt one that goes from 30 to 45 shows "+15" on page 1 and "+1.5%" on page
    // 2.
    line.setText("lbl_increase", "+" + page.format(shown.step().effectParam - shown.value()));
}

// Goes by roundsLeft, which stays 0 when no talent has a turn. While the page grows, one of two
// captions is shown, depending on whether the top quality is reached.
void TalentContent::showRounds(const TalentPage& page)
{
    const bool growing = page.roundsLeft > 0;
    for (const char* part : {"ui_nb_require_rounds", "ui_btn_LVUp", "pnl_cost"})
        m_ui->show(part, growing);
    for (const char* part : {"up_require_rounds_3", "center_light"})
        m_ui->show(part, !growing);
    m_ui->show("up_require_rounds", growing && page.qlty != TopQuality);
    m_ui->show("up_require_rounds_2", growing && page.qlty == TopQuality);
    m_ui->setText("ui_nb_require_rounds", page.roundsLeft);
}

void TalentContent::turnTo(std::optional<int> index)
{
    constexpr float TurnTime = 0.2F;
    constexpr float UnwindTime = 0.5F;

    Node& light = m_ui->node("ui_img_light01");
    light.setVisible(index.has_value());
    m_ring->setOpacity(index ? RunningRingOpacity : Opaque);
    // Without a turn the light is hidden and the ring stands full and opaque, with nothing left to
    // animate.
    if (!index)
        return m_ring->setPercent(FullRing);

    const float angle = SeatAngle * static_cast<float>(*index);
    // The light only turns forward, by the difference brought into the range from 0 to 360. From
    // the last seat at 288 degrees to the first it turns (0 + 360 - 288) = 72 degrees on, not 288
    // back.
    light.runAction(rotateBy(TurnTime, std::fmod(angle + FullTurn - std::fmod(light.rotation(), FullTurn), FullTurn)),
                    "turn");

    // At the start of a round the full ring unwinds to the first seat, for which it is mirrored.
    const bool unwinds = *index == 0;
    m_ring->setScale(unwinds ? -1 : 1, 1);
    m_ring->setRotation(unwinds ? SeatAngle / 2 : -SeatAngle / 2);
    if (unwinds)
        m_ring->setPercent(FullRing);
    // The ring fills up to and including the current seat: for index 2 that is (144 + 72) / 360 of
    // the full ring, about 60 per cent.
    m_ring->runAction(progressTo(unwinds ? UnwindTime : TurnTime, (angle + SeatAngle) / FullTurn * FullRing), "fill");
}

void TalentContent::raise()
{
    const std::optional<int> current = TalentPage(m_page).current;
    // A tap is ignored on a mastered page and while the ring still moves from the raise before.
    if (!current || m_ring->hasActions())
        return;
    Log::info("talent LVUp: {}:", m_page);
    // The page is bound by value, so storing the reply needs nothing of this layer. The index is
    // captured before sending, because the reply passes the turn to another talent.
    Request("talent.update")
        .param("page", m_page)
        .apply(std::bind_front(storeTalents, m_page))
        .send(
            this, [this, index = *current](const Reply& reply) { onRaised(reply, index); }, OwnCodes);
}

void TalentContent::onRaised(const Reply& reply, int index)
{
    Log::info("new data : \n {}", toJsonText(reply.json().value()));
    if (!reply.ok())
        return explain(reply.code());

    // This page already holds the new state: its current talent is the next one, while index is
    // still the one just raised.
    const TalentPage page(m_page);
    turnTo(page.current);
    boardLine(index).node("lbl_value").runAction(sequence(scaleTo(0.2F, 1.5F), scaleTo(0.2F, 1)), "pulse");
    // A rise in quality changes the whole list, so the first seat can speak for all; quality 3,
    // say, gives milestone 1. It is checked before the end of a single talent, so one reply never
    // sets off two effects.
    if (reply.data()["updateQlty"].asBool())
        celebrate(page.seats.front().talent.qlty - 2);
    else if (page.seats.at(index).talent.nextTalent == 0)
        celebrate(Mastery);
    else
        sparkle(seat(index), index, 1);
}

void TalentContent::celebrate(int milestone)
{
    constexpr float WheelScale = 2.4F;
    constexpr float ToastDelay = 0.6F;
    sparkle(m_ui->node("ui_talent_round"), CelebrationMovement, WheelScale);
    // The key is put together now and captured, so the delayed call doesn't depend on the layer's
    // members. Page 2 with milestone 1 gives "talentUpdate_info_s11".
    scheduleOnce(ToastDelay,
                 [key = fmt::format("talentUpdate_info_s{}{}", m_page - 1, milestone)] { toast(text(key)); });
}

void TalentContent::explain(int code) const
{
    // This refusal has a text for each page, ending in the page number less one:
    // "talentUpdate_info_8041" for page 2. The other codes from 801 to 805 have one text each, and
    // a code outside that range shows nothing here.
    if (code == LevelTooLow)
        toast(text(fmt::format("talentUpdate_info_804{}", m_page - 1)));
    else if (code >= FirstRefusal && code <= LastRefusal)
        toast(text(fmt::format("talentUpdate_info_{}", code)));
}

} // namespace qen
