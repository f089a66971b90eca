/*
 * Sends the battle's result to the server and plays the answer as a chain of timed steps.
 * setContent() builds the layout and fills in the figures, then the control grade is stamped and
 * the chain waits for a touch. showTotal() takes it up again with the total, its grade, the bottom
 * board and the rewards, and only then can the player leave. Each step schedules the next, so a
 * changed delay moves all that follows. Until the reply arrives m_ui is null, and onPopBack() uses
 * that to tell a failed request from a finished report.
 */
#include "battle/results/AccountScene.h"

#include "common_widget/CustomActions.h"
#include "common_widget/GradePicture.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/screen/SceneManager.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureCache.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/io/Sound.h"
#include "engine/ui/Bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qen {
namespace {

constexpr const char* Effects = "ui_layout_account2";
/// Beyond the right edge, and over the whole report: one at a time.
const Vec2 HexagonSource{770, 350};
constexpr int HexagonTag = 1002;
constexpr int HexagonZ = 1000;
constexpr std::array GradeShines{"sguang", "ssguang", "sssguang"};

constexpr float ControlGradeDelay = 0.65F;
constexpr float TotalGradeDelay = 0.5F;
/// From a medal's appearance to its impact.
constexpr float StampTime = 0.35F;
/// A better grade is given longer to sink in.
constexpr float PausePerGrade = 0.1F;
constexpr float ReadingTime = 0.6F;
constexpr float BoardTime = 0.8F;

const VipInfo& ownVip()
{
    return tables().m_vipInfoMap[player().attribute("vip").asInt()];
}

// Grade 3 adds 0.3 s, grade 0 nothing.
float pauseFor(int grade)
{
    return static_cast<float>(grade) * PausePerGrade;
}

} // namespace

void AccountScene::onEnter()
{
    const LevelInfo& level = player().m_levelInfo;
    m_win = {BattleResult::of(enterArg()), level.type, level.power};
    showBackdrop("ui_layout_account/account_ui_img_bg.jpg");
    // The zero delay puts the request off until the scene has finished entering.
    scheduleOnce(0, [this] { getDataFromServer(); });
}

// Resetting m_ui also restores the state of "no reply yet" that onPopBack() tests. The two lists
// must be emptied because placeChests() and placeDrops() append to them.
void AccountScene::onExit()
{
    m_ui.reset();
    m_chests.clear();
    m_drops.clear();
    ResultScreen::onExit();
}

// Once the layout is up, only a result of 0 leaves for the main scene; other answers close their
// pop-up and the report stays.
void AccountScene::onPopBack(const Value& result)
{
    // Without the server's word there is nothing to show, and every answer but Retry (which has none) gives up on it.
    if (result == 0 || (!m_ui && !result.isNull()))
        scenes().replaceScene("MainScene");
}

void AccountScene::getDataFromServer()
{
    m_win.report().send(this, &AccountScene::setContent);
}

void AccountScene::setContent(const Reply& reply)
{
    m_reply = reply;
    // Loaded before the first effect is played, as the confetti, the sparks and the shines all
    // come from this armature.
    ArmatureCache::getInstance().load("animations/anim_account2/ui_layout_account2.ExportJson");
    removeChildByTag(HexagonTag);
    const auto hexagons = make<ParticleSystem>("animations/anim_account2/liubianxing.plist");
    hexagons->setPosition(HexagonSource);
    addChild(hexagons, HexagonZ, HexagonTag);
    m_ui = add<Layout>("ui_layout_account/ui_layout_account.json");
    m_ui->onTap("ui_btn_ok", [this] { leave(); });
    // Stays off until revealRewards(), so that the player cannot leave halfway through the chain.
    m_ui->button("ui_btn_ok").setActive(false);
    showJudgements();
    showEarnings();
    // Only one of the two lists is filled. The other stays empty, which lets revealRewards() walk
    // both without asking again.
    if (hasChests())
        placeChests();
    else
        placeDrops();

    Armature::playOn(m_ui->node("pnl_sky"), Effects, "confetti");
    m_ui->playTimeline("anim_ctrl");
    // The count takes 0.65 + 0.35 = 1 s and so reaches its final value as the medal strikes.
    m_ui->node("ui_atl_score_ctrl")
        .runAction(CountAction::create(ControlGradeDelay + StampTime, data()["oper"].asInt()));
    scheduleOnce(ControlGradeDelay, [this] { showControlGrade(); });
}

void AccountScene::showJudgements()
{
    const BattleResult& result = m_win.result;
    // At least 1, so that a result without any notes shows empty bars and does not divide by zero.
    // With 30 perfect out of 40 notes the bar stands at 75.
    const int notes = std::max(1, result.perfect + result.cool + result.good + result.miss);
    const auto showCount = [&](const std::string& judgement, int count) {
        m_ui->setText("ui_atl_" + judgement, count);
        m_ui->bar("bar_" + judgement).setPercent(100 * static_cast<float>(count) / static_cast<float>(notes));
    };
    showCount("perfect", result.perfect);
    showCount("cool", result.cool);
    showCount("good", result.good);
    showCount("miss", result.miss);
    m_ui->setText("ui_atl_damage_phy", result.physicalDamage);
    m_ui->setText("ui_atl_damage_mag", result.magicDamage);
    m_ui->setText("ui_atl_damage_monster", result.damageTaken);
}

// The monster is found through the stage. If the stage is unknown its name stays blank, and if
// either is unknown the earnings panel is hidden.
void AccountScene::showEarnings()
{
    const PointBase* stage = tables().getPointByCode(m_win.result.stageCode);
    const Monster* monster = stage ? tables().m_monsterMap.find(stage->monster) : nullptr;
    m_ui->setText("lbl_stage", stage ? stage->name : "");
    m_ui->show("pnl_earnings", monster != nullptr);
    if (!monster)
        return;
    // Bonus gold counts only in a battle with chests: 500 coins and 120 bonus gold show 620 there,
    // and 500 elsewhere.
    m_ui->setText("ui_atl_coins", monster->coins + (hasChests() ? m_win.result.bonusGold : 0));
    m_ui->setText("ui_atl_exp", monster->exp);
}

void AccountScene::placeChests()
{
    const bool superVip = ownVip().superVipDrop != 0;
    if (superVip)
        m_ui->image("ui_img_icon_level_4").setPicture("ui_layout_account/account_ui_img_icon_level_5.png");
    for (int i = 0; i < RewardChest::Count; ++i) {
        const auto chest = make<RewardChest>(i, superVip && i == RewardChest::VipIndex ? RewardChest::SuperVipLook : i);
        // A drop without a type is no reward: the chest is still mounted, but with nothing set in
        // it.
        if (const JsonView drop = data()["drops"][i]; drop.has("type"))
            chest->setReward(drop);
        m_ui->mount(fmt::format("ui_img_icon_bg_{}", i), chest);
        // The order matters, since revealRewards() takes the last chest for the VIP's.
        m_chests.push_back(chest);
    }
}

// Unlike the chests, a slot without a reward is hidden, and if none has one a label says so.
// revealRewards() turns on the icons' touch at the end.
void AccountScene::placeDrops()
{
    m_ui->hide("ui_ctn_all_icons");
    m_ui->show("pnl_drops");
    for (int i = 0; i < RewardChest::Count; ++i) {
        const std::string slot = fmt::format("pnl_drop_{}", i);
        const JsonView drop = data()["drops"][i];
        m_ui->show(slot, drop.has("type"));
        if (drop.has("type"))
            m_drops.push_back(mountReward(*m_ui, slot, drop, false));
    }
    m_ui->show("lbl_no_drops", m_drops.empty());
}

void AccountScene::showControlGrade()
{
    const int grade = data()["operGrade"].asInt();
    stampGrade(grade);
    // Grade 4 stays for 0.4 + 0.6 = 1 s before the total is offered.
    scheduleOnce(pauseFor(grade) + ReadingTime, [this] { offerTotal(); });
}

// No timer is set here: the chain rests with touch enabled. showTotal() disables touch first
// thing, so that further taps do not start the total again.
void AccountScene::offerTotal()
{
    setTouchEnabled(true);
    showNewBest(data()["newOper"].asBool());
    m_ui->show("ui_img_next");
    m_ui->playTimeline("anim_next");
}

void AccountScene::showTotal()
{
    setTouchEnabled(false);
    // The total's medal uses the same picture and shine nodes as the control grade, so the first
    // grade's effects are cleared before stampGrade() runs again.
    m_ui->node("pnl_shine").removeAllChildren();
    for (const char* name : {"ui_img_point", "ui_img_new_score", "ui_ctn_all_points", "ui_img_next"})
        m_ui->hide(name);
    m_ui->show("ui_img_score_total");
    m_ui->show("ui_img_title_total");
    m_ui->playTimeline("anim_total");
    // Ends with the stamp as before, here after 0.5 + 0.35 = 0.85 s.
    m_ui->node("ui_atl_score_total")
        .runAction(CountAction::create(TotalGradeDelay + StampTime, data()["total"].asInt()));
    scheduleOnce(TotalGradeDelay, [this] { showTotalGrade(); });
}

void AccountScene::showTotalGrade()
{
    const int grade = data()["totalGrade"].asInt();
    stampGrade(grade);
    scheduleOnce(pauseFor(grade), [this] { showBoard(); });
}

void AccountScene::showBoard()
{
    m_ui->show("ui_img_bottom_board");
    m_ui->playTimeline("anim_bottom");
    if (hasChests()) {
        Armature::playOn(m_ui->node("pnl_vip_light"), Effects, "vip");
        Armature::playOn(m_ui->node("pnl_vip_light"), Effects, "vipliuguang");
    }
    showNewBest(data()["newScore"].asBool());
    scheduleOnce(BoardTime, [this] { revealRewards(); });
}

void AccountScene::revealRewards()
{
    for (const IconPtr& icon : m_drops)
        PublicUtility::setRewardTouchState(*icon, true);
    for (const auto& chest : m_chests) {
        // Whether this is the last chest is settled now and captured by value. Its callback
        // removes the light only if the player's VIP level has a VIP drop; otherwise the light
        // keeps playing.
        chest->reveal([this, isVips = chest == m_chests.back()] {
            if (isVips && ownVip().vipDrop != 0)
                m_ui->node("pnl_vip_light").removeAllChildren();
        });
    }
    m_ui->button("ui_btn_ok").setActive(true);
}

// The level-up scene needs both the update flag and the player's data in the reply; with either
// absent, the results are left the usual way.
void AccountScene::leave() const
{
    if (data()["update"].asBool() && data().has("player"))
        scenes().replaceScene("UpLevelScene");
    else
        leaveResults();
}

// Serves both grades. The sound starts at once, the shake waits 0.35 s for the medal's impact, and
// the lasting shine begins when the sparks have played out.
void AccountScene::stampGrade(int grade)
{
    m_ui->image("ui_img_point").setPicture(gradePicture(grade));
    m_ui->show("ui_img_point");
    m_ui->playTimeline("anim_score");
    m_ui->runAction(sequence(delay(StampTime), CustomShaky::create(0.2F, 10)));
    Sound::playEffect(grade >= GradeS ? "ef_result_grade_s.mp3" : "ef_result_grade.mp3");
    const auto sparks = Armature::playOnce(m_ui->node("pnl_shine"), Effects, "huohua");
    sparks->onComplete([this, grade](Armature&) { playShine(grade); });
}

void AccountScene::playShine(int grade)
{
    Node& shine = m_ui->node("pnl_shine");
    for (const char* movement : {"guangyun", "guangpan", "hu", "hu2", "hu3"})
        Armature::playOn(shine, Effects, movement);
    // GradeS maps to index 0 and the two grades above it to 1 and 2. The upper bound keeps a
    // higher grade from reading past the array; it gets the common shine alone.
    if (grade >= GradeS && grade < GradeS + std::ssize(GradeShines))
        Armature::playOn(shine, Effects, GradeShines[grade - GradeS]);
}

// Called for the control score and again for the total, so a false flag has to hide the badge as
// well.
void AccountScene::showNewBest(bool isBest)
{
    m_ui->show("ui_img_new_score", isBest);
    if (isBest)
        m_ui->playTimeline("anim_new_score");
}

} // namespace qen
