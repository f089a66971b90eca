/*
 * Builds the ring and its buttons once and keeps them between visits; clearData() drops them, and
 * the next onEnter() builds them anew. Every entry sends for the counters and at once draws the
 * marks from those stored before. When the reply comes, storeEvents() writes it into the player's
 * data and refreshEvents() draws again. A timer replays the animated marks from the same stored
 * section. A record's index in Entrances is also its cell in the ring, its button's tag and its
 * place in m_entrances, so these must stay in step.
 */
#include "hub/home/HomeLayer.h"

#include "core/Features.h"
#include "core/GameManager.h"
#include "core/Request.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/io/Sound.h"
#include "hub/social/ComunicateLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <optional>

namespace qen {
namespace {

/// One record of the ring.
struct Entrance {
    const char* button;
    const char* picture;
    const char* caption;
    const char* layer;
    // Empty for an entrance that needs no unlocking.
    std::optional<Feature> feature;
    const char* lockedText = "";

    bool isOpen() const { return !feature || isSystemOpen(*feature); }
};

constexpr std::array Entrances = {
    Entrance{"ui_btn_level", "main_icon_fight", "home_adventure", "WorldLayer", std::nullopt},
    Entrance{"ui_btn_pk", "main_icon_douge", "home_tower", "ChallengeConfirmLayer", Feature::Challenge,
             "challenge_level_unenough"},
    Entrance{"ui_btn_rank_fight", "main_icon_dabang", "home_charts", "ActivityRank", Feature::ActivityRank,
             "activity_rank_lock"},
};

/// Far wider than the screen, so that the records at the back stand clear of the one in front.
constexpr Rect RingArea{-285, 196, 1210, 300};
constexpr Vec2 RecordCenter{160, 220};
constexpr int CircleTag = 170;
constexpr int LockSignTag = -111;
constexpr int SparklesTag = 180;
constexpr int OverButtonZOrder = 10;

constexpr float MarkInterval = 1.8F;
constexpr int FirstActivityPage = 0;

void enter(const Entrance& entrance)
{
    Sound::playEffect("ef_button.mp3");
    // The empty feature is tested first, so it is never dereferenced, and such a record goes
    // straight to its layer.
    if (!entrance.feature || isSystemOpen(*entrance.feature, entrance.lockedText))
        hub().replaceLayer(entrance.layer);
}

std::shared_ptr<IrregularButton> makeRingButton(const Entrance& entrance)
{
    const std::string picture = fmt::format("all_ui_layout_res/{}.png", entrance.picture);
    auto button =
        make<IrregularButton>(picture, fmt::format("all_ui_layout_res/{}_selected.png", entrance.picture), picture);
    button->setName(entrance.button);
    button->enableCheckAlpha(false);
    // The handler keeps a reference, so the record must outlive the button. Those in Entrances do,
    // as they have static storage; a temporary would not.
    button->addBtnEvent([&entrance](IrregularButton&) { enter(entrance); });

    const auto circle = Armature::playOn(*button, "anim_home2", "circle", RecordCenter);
    circle->setBlend(BlendScreen);
    // onUpdateCell() finds the circle by this tag and uses it without a check, so each cell of the
    // ring needs one.
    circle->setTag(CircleTag);

    const WidgetPtr caption = Widget::load("home/ring_caption.json");
    caption->setText("lbl_caption", text(entrance.caption));
    // Dark plates but that of the main action, which is gold.
    if (entrance.feature)
        caption->label("lbl_caption").setColor(White);
    button->addChild(caption);
    return button;
}

void storeEvents(JsonView events)
{
    Json::Value& stored = player()["homeEvent"] = events.value();
    // While a feature is locked its counter is set to 0 in the stored copy, so whoever reads the
    // section later sees nothing waiting there.
    if (!isSystemOpen(Feature::Lottery))
        memberOf(stored, "lottery") = 0;
    if (!isSystemOpen(Feature::Exchange))
        memberOf(stored, "exchange") = 0;
}

// Lets one test cover a group of counters: 0, 2 and 1 under "1", "3" and "4" add up to 3, which is
// not 0, so the mark shows.
int sumOf(JsonView counters, std::initializer_list<const char*> keys)
{
    int sum = 0;
    for (const char* key : keys)
        sum += counters[key].asInt();
    return sum;
}

} // namespace

// Resetting m_ui is what makes the next onEnter() build again. m_entrances has to be emptied with
// it, or the new buttons would be appended behind the old ones and onScrollEnd() would index the
// wrong ones.
void HomeLayer::clearData()
{
    removeAllChildren();
    m_entrances.clear();
    m_ring.reset();
    m_ui.reset();
}

void HomeLayer::onEnter()
{
    if (!m_ui)
        build();
    Request("player.tips").apply(storeEvents).send(this, [this](const Reply&) { refreshEvents(); });

    showMorePanel(false);
    m_ring->goToCellForIndexWithoutAnim(0);
    // Done on each entry and not in build(), as a feature may have opened since the ring was
    // built.
    showLockSigns();
    refreshEvents();
    schedule("marks", MarkInterval, [this] { animateMarks(); });
}

void HomeLayer::build()
{
    Armature::playOn(*this, "anim_home_bg")->setBlend(BlendScreen);
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_home.json");
    for (const char* glow : {"ui_img_daily01", "ui_img_open01"})
        m_ui->node(glow).setBlend(BlendAdditive);
    bindMenu();
    buildRing();
}

void HomeLayer::bindMenu()
{
    m_ui->onTap("ui_btn_task", [] { hub().replaceLayer("MissionLayer"); });
    m_ui->onTap("ui_btn_daily", [] { scenes().pushScene("DailyMissionTips"); });
    m_ui->onTap("ui_btn_activity", [] { hub().replaceLayer("ActivityLayer", FirstActivityPage); });
    m_ui->onTap("ui_btn_limit", [] { hub().replaceLayer("LimitedLayer"); });
    m_ui->onTap("ui_btn_open", [] { scenes().pushScene("ActivityOpenTips"); });

    m_ui->onTap("ui_btn_more", [this] { showMorePanel(true); });
    m_ui->onTap("ui_btn_more_open", [this] { showMorePanel(false); });
    m_ui->onTap("ui_btn_mail", [] { hub().replaceLayer("EmailLayer"); });
    m_ui->onTap("ui_btn_friend", [this] {
        // The visible mark serves as the state here: with a request waiting, the layer opens at
        // the applications, otherwise it gets an empty argument.
        const bool asked = m_ui->node("ui_img_friend_new").isVisible();
        hub().replaceLayer("ComunicateLayer", asked ? Value::array(FriendApplicationsPage) : Value());
    });
    m_ui->onTap("ui_btn_bulletinBoard", [] { scenes().pushScene("BoardLayer"); });
    m_ui->onTap("ui_btn_setting", [] { hub().replaceLayer("SettingLayer"); });
}

void HomeLayer::buildRing()
{
    // The delegate is a private base, so the pointer must be converted here, inside a member; the
    // code that add() forwards to has no access to that base.
    m_ring = m_ui->node("ui_layout_home")
                 .add<CircleScrollView>(static_cast<CircleScrollViewDelegate*>(this), RingArea.size());
    m_ring->setPosition(RingArea.origin());
    for (const Entrance& entrance : Entrances) {
        const auto& button = m_entrances.emplace_back(makeRingButton(entrance));
        // Set before the cell is added, when the count still equals the index that the cell is
        // about to get: 0, 1, 2. showLockSigns() uses the tag to find the record.
        button->setTag(m_ring->getCellCount());
        m_ring->addCell(button);
    }
    m_ui->onTap("ui_btn_left", [this] { m_ring->turnNext(); });
    m_ui->onTap("ui_btn_right", [this] { m_ring->turnPrev(); });
}

void HomeLayer::showMorePanel(bool open)
{
    m_ui->show("ui_btn_more", !open);
    m_ui->show("ui_btn_more_open", open);
    m_ui->show("ui_img_ctn_more", open);
}

void HomeLayer::showLockSigns()
{
    for (const auto& button : m_entrances) {
        const Entrance& entrance = Entrances.at(button->tag());
        // The buttons outlive a visit, so the old sign goes first; otherwise signs would pile up,
        // and one would stay on a feature that has opened since.
        button->removeChildByTag(LockSignTag);
        if (!entrance.feature || entrance.isOpen())
            continue;
        const WidgetPtr sign = Widget::load("home/lock_sign.json");
        sign->setText("atl_level", fmt::format("*+,{}-./", unlockThreshold(*entrance.feature)));
        button->addChild(sign, OverButtonZOrder, LockSignTag);
        button->disableTouch();
    }
}

void HomeLayer::refreshEvents()
{
    const JsonView events = player().section("homeEvent");
    const bool mail = events["mail"].asInt() != 0;
    const bool asked = events["friendAsk"].asInt() != 0;
    // Counter "2" is not part of this sum; animateMarks() uses it for the daily mark.
    m_ui->show("ui_img_task_new", sumOf(events["task"], {"1", "3", "4"}) != 0);
    m_ui->show("ui_img_activity_new", sumOf(events, {"dailyMark", "recoverPower", "monthcard"}) != 0);
    m_ui->show("ui_img_limit_new", sumOf(events["periodActivity"], {"1", "2", "3", "4", "5", "6"}) != 0);
    m_ui->show("ui_img_mail_new", mail);
    m_ui->show("ui_img_friend_new", asked);
    m_ui->show("ui_img_more_new", mail || asked);

    // Above 0 today's gift waits; below 0 the opening days are over.
    const int openMark = events["openMark"].asInt();
    // A mark of 0 leaves the button as it is: 1 shows it, -1 hides it.
    if (openMark != 0)
        m_ui->show("ui_btn_open", openMark > 0);
    // The tips are held back while a tutorial step is shown.
    if (openMark > 0 && !guide().isPlaying())
        scenes().pushScene("ActivityOpenTips");

    hub().updateNewFlag(true);
    // Brings the animated marks up to date now instead of at the next tick, up to 1.8 seconds
    // away.
    animateMarks();
}

void HomeLayer::animateMarks()
{
    const JsonView events = player().section("homeEvent");
    animateMark("open", events["openMark"].asInt() > 0);
    animateMark("daily", events["task"]["2"].asInt() > 0);
}

// The feature's name is part of the names in the layout: "open" leads to "ui_btn_open",
// "ui_img_open01" and "Animation_open". A new mark needs all three.
void HomeLayer::animateMark(const std::string& feature, bool waiting)
{
    Node& button = m_ui->node("ui_btn_" + feature);
    m_ui->show(fmt::format("ui_img_{}01", feature), waiting);
    if (!waiting)
        return button.removeChildByTag(SparklesTag);

    m_ui->playTimeline("Animation_" + feature);
    // The timeline is replayed at each tick, but the sparkles stay on the button, so they are
    // added just once.
    if (button.childByTag(SparklesTag))
        return;
    const auto sparkles = make<ParticleSystem>("all_ui_layout_res/qiandao.plist");
    sparkles->setPosition(button.size().asVector() / 2.0F);
    button.addChild(sparkles, OverButtonZOrder, SparklesTag);
}

void HomeLayer::onUpdateCell(int /*index*/, Node& cell, float depth)
{
    // At depth 0 both are opaque. At 0.25 the cell keeps 1 - 0.2 = 80% and its circle 1 - 0.75 =
    // 25%. From a third on the circle's term would be negative, so it is held at 0.
    constexpr float BackFade = 0.8F;
    constexpr float CircleFade = 3;
    cell.setOpacity(static_cast<int>((1 - BackFade * depth) * Opaque));
    cell.childByTag(CircleTag)->setOpacity(static_cast<int>(std::max(0.0F, 1 - CircleFade * depth) * Opaque));
}

void HomeLayer::onScrollEnd(int front, Node& /*cell*/)
{
    // All are switched off first, so that at most the record in front takes touches, and that one
    // only if it is open.
    for (const auto& button : m_entrances)
        button->disableTouch();
    if (Entrances.at(front).isOpen())
        m_entrances[front]->enableTouch();
}

} // namespace qen
