/*
 * Lets the player look at one stage and act on it by a fight, a sweep or the purchase of tries.
 * onEnter takes the argument, builds the layout and calls updateData, which fills it and sets the
 * buttons. A tap goes through mayFight, whose checks fightObstacle and sweepObstacle repeat as
 * short texts, so the two sides have to agree. applySweep and applyBoughtTries write replies into
 * the player's data, from which the callbacks then redraw. The score challenge goes its own way:
 * it has no place on a map, no sweep and no assist layer.
 */
#include "hub/stages/FightConfirmLayer.h"

#include "common_widget/GradePicture.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/ItemCodes.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/Features.h"
#include "core/GameManager.h"
#include "core/LevelUp.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "hub/stages/StageWidgets.h"

#include <fmt/format.h>

#include <cstdlib>

namespace qen {
namespace {

// onSweep raises this code itself, without a request, when the stage has no grade yet. The two
// codes below are compared with what a reply brings.
constexpr int NeverWon = 511;
constexpr int NotEnoughDiamonds = 514;
constexpr int ChallengeLevelLack = 2202;

// Code 514 offers a recharge and 2202 is shown as the ordinary LevelLack. A code that FightRefusal
// does not list, say 600, makes showFightRefusal answer false and ends as a toast.
void showRefusal(int code)
{
    if (code == NotEnoughDiamonds)
        showAlertDialog(text("cny_not_enough"), AlertRecharge);
    else if (!showFightRefusal(code == ChallengeLevelLack ? FightRefusal::LevelLack : FightRefusal{code}))
        toast(refusalText(code));
}

void addTo(Json::Value& counters, const char* counter, int amount)
{
    counters[counter] = JsonView(counters)[counter].asInt() + amount;
}

/// A stage starts its day anew, an activity map gets one fight back.
void applyBoughtTries(const StagePlace& place, JsonView attributes)
{
    updatePlayerFromData(attributes);
    if (Json::Value* counters = place.editCounters()) {
        // With tries().used at 3, a stage's playTimes falls by 3 and an activity map's by 1.
        addTo(*counters, "playTimes", place.isActivity() ? -1 : -place.tries().used);
        addTo(*counters, "buyTimes", 1);
    }
}

void applySweep(const StagePlace& place, JsonView data)
{
    const PointBase* stage = place.record();
    // Runs before updatePlayer, while player() still holds the state from before the sweep.
    if (data["update"].asBool())
        noteLevelUp(data["player"]["level"].asInt(), stage ? stage->power : 0);
    updatePlayer(data);
    for (const JsonView drop : data["drops"]) {
        if (drop.has("type"))
            PublicUtility::dealWithRewards(drop);
    }

    Json::Value* counters = place.editCounters();
    if (!stage || !counters)
        return;
    // A sweep uses up a try on an activity map, or on a stage whose monster is not Common. Other
    // stages keep their playTimes.
    if (place.isActivity() || tables().m_monsterMap[stage->monster].qlty != MonsterQuality::Common)
        addTo(*counters, "playTimes", 1);
    if (data["sbp"].asBool() && !place.isActivity()) {
        (*counters)["sbp"] = true;
        // PointLayer::showStar compares this code, as a string, with that of each stage it draws
        // and stamps the star that matches. PointLayer::onEnter clears the flag afterwards.
        player().m_sbpGained = true;
        player().m_sbpPointCode = std::to_string(stage->code);
    }
}

} // namespace

void FightConfirmLayer::onEnter()
{
    // Without an array the kind, stage code and return layer of the last visit stay in force, so a
    // return from another layer finds the same stage.
    if (enterArg().isArray())
        takeArgument(enterArg());
    else
        m_place.follow(m_stageCode);
    removeAllChildren();
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_fightConfirm.json", 1);
    m_ui->playTimeline("Animation0");
    schedule("shine", 1, [this] { shine(); });
    bindButtons();
    updateData();
}

// The order matters: isScoreChallenge reads m_kind, and m_stageCode is taken from m_place. A score
// challenge brings its stage code in element 1, where the other kinds have the points key.
void FightConfirmLayer::takeArgument(const Value& argument)
{
    m_kind = argument[0].as<FightEntryKind>();
    m_place = isScoreChallenge() ? StagePlace{}
                                 : StagePlace{argument[1].asString(), argument[2].asString(), argument[3].asInt()};
    m_stageCode = isScoreChallenge() ? argument[1].asInt(toInt(argument[1].asString())) : m_place.code();
    m_returnLayer = argument[4].asString();
    // A friend picked for an earlier stage does not carry over to this one.
    player().m_assistFriend = Json::Value();
}

void FightConfirmLayer::bindButtons()
{
    m_ui->onTap("ui_btn_Return", [this] { onReturn(); });
    m_ui->onTap("ui_btn_fight", [this] { onFight(); });
    m_ui->onTap("ui_btn_sweep", [this] { onSweep(); });
    m_ui->button("ui_btn_sweep").setActive(!isScoreChallenge());

    m_ui->show("ui_btn_ranking", !isScoreChallenge() && !m_place.isActivity());
    m_ui->onTap("ui_btn_ranking", [this] {
        const std::string& name = tables().m_pointNormalMap[m_stageCode].name;
        hub().replaceLayer("RankingLayer", Value::array(std::to_string(m_stageCode), name, m_kind));
    });
    // Each tap turns the description on or off; showRoundSkill hides it again on every update.
    m_ui->onTap("ui_img_rk_icon", [this] { m_ui->show("ui_img_rk_desc", !m_ui->node("ui_img_rk_desc").isVisible()); });

    mountSpeedDrum(*m_ui);
}

void FightConfirmLayer::shine()
{
    constexpr int Draws = 10;
    constexpr int Lots = 15;
    constexpr int LastSparkle = 10;
    for (int draw = 0; draw < Draws; ++draw) {
        // Lots run from 0 to 14 and only 0 to 10 have a sparkle, so a draw of 12 lights nothing.
        // Draw 3 starts after 0.15 seconds, and the node's tag serves as the opacity it fades to.
        if (const long lot = lrand48() % Lots; lot <= LastSparkle) {
            Node& sparkle = m_ui->node(fmt::format("shine_{}", lot));
            sparkle.runAction(
                sequence(delay(0.05F * static_cast<float>(draw)), fadeTo(0.5F, sparkle.tag()), fadeOut(0.5F)), "shine");
        }
    }
}

void FightConfirmLayer::updateData()
{
    const PointBase* known = tables().getPointByCode(m_stageCode);
    // A code without a record leaves a blank stage, so the layout is still filled rather than a
    // null pointer read.
    const PointBase stage = known ? *known : PointBase{};
    m_ui->setText("ui_text_point_name", stage.name);
    showMonster(tables().m_monsterMap[stage.monster]);

    // A copy, so that setting each amount to 1 for display leaves the table's amounts alone.
    std::vector<SubItem> drops = stage.rewardTips;
    for (SubItem& drop : drops)
        drop.amount = 1;
    m_ui->show("ui_img_drop_bg", !isScoreChallenge());
    mountRewards(*m_ui, "pnl_drop%d", drops);

    m_ui->setText("ui_text_usePower", text("power_cost", stage.power));
    m_ui->setText("ui_text_usePower_try", text("power_cost", stage.power));
    showCosts(*m_ui, m_place.tries());
    showButtons();
}

void FightConfirmLayer::showMonster(const Monster& monster)
{
    m_ui->image("ui_img_moster").setPicture(figurePicture(monster));
    m_ui->show("pnl_monster", monster.code != 0);
    m_ui->setText("lbl_monster", monster.name);
    m_ui->setText("ui_atl_fc", monster.fc);
    // Only a warning: findLack does not look at fc, so a weaker hero may still fight. An equal
    // value counts as enough.
    m_ui->show("ui_text_fc_not_enough", player().attribute("fc").asInt() < monster.fc);
    showMonsterType(*m_ui, monster);
    showRoundSkill(tables().m_roundSkillMap.find(monster.roundSkill));
}

void FightConfirmLayer::showRoundSkill(const RoundSkill* skill)
{
    m_ui->show("ui_img_rk_icon", skill != nullptr);
    m_ui->hide("ui_img_rk_desc");
    if (!skill)
        return;
    m_ui->image("img_round_skill").setPicture("icon/" + skill->icon);
    m_ui->setText("ui_text_rk_desc", formatText(skill->desc, "\n", skill->removeValue));
}

// PointLayer is entered without an argument and so shows the map it had before. Only ItemSource
// uses m_returnLayer, and two of its layers need an ItemEntry to resume at the right step.
void FightConfirmLayer::onReturn()
{
    if (m_kind != FightEntryKind::ItemSource)
        return hub().replaceLayer(isScoreChallenge() ? "ActivityRank" : "PointLayer");
    if (m_returnLayer == "StrengthenLayer")
        return hub().replaceLayer(m_returnLayer, Value::array(ItemEntry::EquipmentPicked, false));
    hub().replaceLayer(m_returnLayer,
                       m_returnLayer == "SkillUpdateLayer" ? Value::array(ItemEntry::SkillPicked) : Value());
}

void FightConfirmLayer::onFight()
{
    // The method hands itself over, so that buyTries can call it again once tries have been
    // bought.
    if (!mayFight(&FightConfirmLayer::onFight))
        return;
    if (!isScoreChallenge())
        return hub().replaceLayer("AssistLayer", Value::array(m_kind, std::to_string(m_stageCode), grade()));

    // This path skips AssistLayer, so no friend may be left from elsewhere when the fight is set
    // up.
    player().m_assistFriend = Json::Value();
    const auto onPrepared = [this](const Reply& reply) {
        if (!reply.ok())
            return showRefusal(reply.code());
        startFight({.stageCode = m_stageCode, .returnLayer = "ActivityRank"}, reply.data());
    };
    Request("challenge.prepare").param("code", m_stageCode).send(this, onPrepared, OwnCodes);
}

void FightConfirmLayer::onSweep()
{
    // The feature check stands first: while sweeping is locked, mayFight is not called and no
    // tries are offered.
    if (!isSystemOpen(Feature::Sweep, "sweep_level_unenough") || !mayFight(&FightConfirmLayer::onSweep))
        return;
    if (grade() == 0) {
        ErrorAlert::getInstance().show(NeverWon);
        return;
    }
    // A grade below GradeS can be swept only when the hero's VIP row has a skip other than 0; at
    // GradeS or above the VIP level does not matter.
    if (grade() < GradeS && tables().m_vipInfoMap[player().attribute("vip").asInt()].skip == 0)
        return showAlertDialog(text("vip_sweep", "\n"), AlertBuyVip);

    // bind_front keeps its own copy of the place, so applySweep needs nothing from this layer.
    // onSwept relies on the counters it has written.
    Request(m_place.isActivity() ? "point.activity.skip" : "point.skip")
        .param("code", m_stageCode)
        .apply(std::bind_front(applySweep, m_place))
        .send(this, &FightConfirmLayer::onSwept, AlertCodes);
}

void FightConfirmLayer::onSwept(const Reply& reply)
{
    // Redraws before the result scene is pushed on top, so that the tries and costs are up to date
    // when the player comes back.
    updateData();
    const int levelledUp = reply.data()["update"].asBool() ? 1 : 0;
    scenes().pushScene("SweepResultLayer",
                       Value::array(grade(), levelledUp, m_stageCode, JsonObject{reply.data().value()}));
}

// Tries are checked first, because a lack of them can be mended on the spot. The answer is false
// even when an offer is opened; the attempt then starts over from buyTries.
bool FightConfirmLayer::mayFight(Attempt attempt)
{
    if (m_place.tries().areUsedUp()) {
        offerTries(attempt);
        return false;
    }
    const std::optional<FightRefusal> lack = findLack();
    if (lack)
        showFightRefusal(*lack);
    return !lack;
}

// Gives the first lack it finds, so a hero short of both power and bag room hears of power. The
// score challenge needs only a known stage; its other conditions come back as codes from
// challenge.prepare.
std::optional<FightRefusal> FightConfirmLayer::findLack() const
{
    const PointBase* stage = tables().getPointByCode(m_stageCode);
    if (!stage)
        return FightRefusal::WrongData;
    if (isScoreChallenge())
        return std::nullopt;

    const bool activity = m_place.isActivity();
    // Activity stages cost no power here, just as PointLayer::fillRow shows a cost of 0 for them.
    if (!activity && player().attribute("power").asInt() < stage->power)
        return FightRefusal::PowerLack;
    // A full bag already refuses: 50 goods with a limit of 50 are too many, 49 are not.
    if (player().getGoodsCount() >= player().attribute("bagLimit").asInt())
        return FightRefusal::BagLack;
    if (player().attribute("level").asInt() < levelNeeded())
        return FightRefusal::LevelLack;
    return std::nullopt;
}

// An activity sets its level limit for the whole map, other stages each have their own. An unknown
// stage gives 0.
int FightConfirmLayer::levelNeeded() const
{
    const PointBase* stage = tables().getPointByCode(m_stageCode);
    if (m_place.isActivity())
        return tables().m_mapActivityMap[toInt(m_place.map)].levelLimit;
    return stage ? stage->levelLimit : 0;
}

std::string FightConfirmLayer::fightObstacle() const
{
    const Tries tries = m_place.tries();
    // Used-up tries count as an obstacle only when none can be bought. Otherwise the text leaves
    // them out, and a tap opens the offer.
    if (!isScoreChallenge() && tries.areUsedUp() && tries.buysLeft() == 0)
        return text("stage_short_tries");
    // No lack is folded into WrongData, which has no short text, so both end in the default
    // branch. A tap on an unknown stage still shows the WrongData alert through mayFight.
    switch (findLack().value_or(FightRefusal::WrongData)) {
    case FightRefusal::PowerLack: return text("stage_short_power");
    case FightRefusal::BagLack: return text("stage_short_bag");
    case FightRefusal::LevelLack: return text("stage_short_level", levelNeeded());
    default: return "";
    }
}

// Keep this in step with onSweep and mayFight: a condition added there needs its text here, at the
// same position.
std::string FightConfirmLayer::sweepObstacle() const
{
    // In the order in which a tap on Sweep checks them.
    if (!isSystemOpen(Feature::Sweep))
        return text("stage_short_level", unlockThreshold(Feature::Sweep));
    if (std::string obstacle = fightObstacle(); !obstacle.empty())
        return obstacle;
    if (grade() == 0)
        return text("stage_short_win");
    if (grade() < GradeS && tables().m_vipInfoMap[player().attribute("vip").asInt()].skip == 0)
        return text("stage_short_grade");
    return "";
}

void FightConfirmLayer::showButtons()
{
    // Power, room in the bag or tries stop both alike: the buttons keep their names, and the reason is said once.
    std::vector<Choice> choices{{m_ui->button("ui_btn_fight"), text("stage_fight"), fightObstacle()}};
    if (!isScoreChallenge())
        choices.push_back({m_ui->button("ui_btn_sweep"), text("stage_sweep"), sweepObstacle()});
    showAllowed(choices, m_ui->label("lbl_short"));
}

// An activity asks for "point.activity.buyInfo" with the map's code, a stage for "point.buyInfo"
// with its own code.
Request FightConfirmLayer::triesRequest(std::string_view service) const
{
    const bool activity = m_place.isActivity();
    Request request(fmt::format("point.{}{}", activity ? "activity." : "", service));
    request.param("code", activity ? toInt(m_place.map) : m_stageCode);
    return request;
}

void FightConfirmLayer::offerTries(Attempt attempt)
{
    const Tries tries = m_place.tries();
    if (tries.buysLeft() == 0) {
        // A higher VIP level is suggested only below HighestVip, and for an activity map only if
        // it has a buyable value at all. Otherwise the player is told that the tries are gone.
        if (player().attribute("vip").asInt() < HighestVip && (tries.buyable || !tries.ofActivityMap))
            showAlertDialog(text(tries.ofActivityMap ? "vip_acivity_point_times" : "vip_point_times", "\n"),
                            AlertBuyVip);
        else
            showFightRefusal(FightRefusal::TryLack);
        return;
    }
    // The price comes with this reply, so the player confirms it before buyTries sends the
    // purchase.
    const auto onOffer = [this, tries, attempt](const Reply& reply) {
        if (!reply.ok())
            return toast(refusalText(reply.code()));
        confirm(text(tries.ofActivityMap ? "acivity_point_times_buy" : "point_times_buy", reply.data()["cny"].asInt(),
                     "\n", tries.bought, tries.buyable.value_or(0)),
                *this, [this, attempt] { buyTries(attempt); });
    };
    triesRequest("buyInfo").send(this, onOffer, OwnCodes);
}

void FightConfirmLayer::buyTries(Attempt attempt)
{
    const auto onBought = [this, attempt](const Reply& reply) {
        if (!reply.ok())
            return showRefusal(reply.code());
        // The new tries are drawn first, then the fight or sweep is tried again with all its
        // checks, so a full bag can still stop it after the purchase.
        updateData();
        (this->*attempt)();
    };
    triesRequest("buyLimit").apply(std::bind_front(applyBoughtTries, m_place)).send(this, onBought, OwnCodes);
}

} // namespace qen
