/*
 * Reports a finished tower battle and, once the answer is in, plays the comparison of both sides.
 * onEnter() keeps the battle's result and the defender's data and schedules beginRequest();
 * onVerdict() builds the layout, starts the figures and schedules finish(), which turns taps on. A
 * tap then leaves through leaveResults(). m_ui is null until a verdict has been accepted, and
 * onPopBack() relies on that.
 */
#include "battle/results/CCAccountScene.h"

#include "common_widget/CustomActions.h"
#include "common_widget/GradePicture.h"
#include "common_widget/PlayerHead.h"
#include "common_widget/ProgressBar.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"
#include "engine/ui/Layout.h"

#include <fmt/format.h>

namespace qen {
namespace {

// The value is the suffix of the widget names: HeroSide fills ui_text_name_0 and DefenderSide
// ui_text_name_1.
enum Side { HeroSide, DefenderSide };

// Seconds from the verdict's arrival: with their fade the judgement counts run from 1.5 to 2.6 and
// the totals from 2.5 to 3.1; the shake comes at 5.7 and finish() at 6.2.
constexpr float CountsDelay = 1.5F;
constexpr float CountsTime = 1;
constexpr float TotalsDelay = 2.5F;
constexpr float TotalsTime = 0.5F;
constexpr float FadeTime = 0.1F;
constexpr float VerdictDelay = 5.7F;
constexpr float ShakeTime = 0.3F;
constexpr float ShakeStrength = 20;
constexpr float AwardDelay = 0.5F;
constexpr float AwardPopTime = 0.2F;

void countUp(Node& figure, float after, float seconds, int target)
{
    figure.setOpacity(0);
    figure.runAction(sequence(delay(after), fadeIn(FadeTime), CountAction::create(seconds, target)));
}

// updatePlayer() runs win or lose, but drops are handed out only for a win.
void grantVerdict(JsonView data)
{
    updatePlayer(data);
    if (data["win"].asBool())
        PublicUtility::dealWithAllRewards(data["drops"]);
}

void backToTower()
{
    scenes().replaceScene("MainScene", "ChallengeConfirmLayer");
}

} // namespace

void CCAccountScene::onEnter()
{
    m_result = BattleResult::of(enterArg());
    m_defender = player().m_challengeInfo;
    setTouchPriority(1);
    showBackdrop("dynimic_load_res/ui_bg_soul_bg.jpg");
    scheduleOnce(0, [this] { beginRequest(); });
}

void CCAccountScene::onExit()
{
    ResultScreen::onExit();
    m_ui.reset();
}

void CCAccountScene::beginRequest()
{
    const LevelInfo& level = player().m_levelInfo;
    Request("battle.success")
        .param("seed", m_result.seed)
        .param("oper", m_result.score)
        .param("refreshCheck", fmt::format("{}-{}", level.levelCode, level.targetId))
        .param("friendId", idOf(player().m_assistFriend))
        .apply(grantVerdict)
        .send(this, &CCAccountScene::onVerdict, OwnCodes);
}

// Once onVerdict() has set m_ui, a result popped back changes nothing, so the award dialog of
// finish() cannot send the player to the tower.
void CCAccountScene::onPopBack(const Value& result)
{
    // A dialog of the protocol has given up on the verdict: every answer but Retry, which has none, leads back.
    if (!m_ui && !result.isNull())
        backToTower();
}

void CCAccountScene::onVerdict(const Reply& reply)
{
    // A refused report builds no layout; the alert's action leads back to the tower instead.
    if (!reply.ok())
        return showAlertDialog(refusalText(reply.code()), AlertOk, make<AlertAction>(backToTower));

    const JsonView data = reply.data();
    const JsonView defender = m_defender;
    const bool won = data["win"].asBool();
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_cc_account.json");
    m_ui->playTimeline("Animation0");
    showSide(HeroSide, player().section("attribute"), m_result.score, data["grade"].asInt());
    showSide(DefenderSide, defender, defender["defenderScore"].asInt(), defender["defenderGrade"].asInt());
    showJudgement("Perfect", m_result.perfect, data);
    showJudgement("Cool", m_result.cool, data);
    showJudgement("Good", m_result.good, data);
    showJudgement("Miss", m_result.miss, data);
    m_ui->image("ui_img_result")
        .setPicture(won ? "all_ui_layout_res/cc_account_img_win.png" : "all_ui_layout_res/cc_account_img_lose.png");

    // Null stands for a loss, and finish() then pushes no award. The lambda holds its own copy, as
    // it runs long after this method has returned.
    const Value drops = won ? Value(JsonObject{data["drops"].value()}) : Value();
    scheduleOnce(VerdictDelay, [this] { m_ui->runAction(CustomShaky::create(ShakeTime, ShakeStrength)); });
    scheduleOnce(VerdictDelay + AwardDelay, [this, drops] { finish(drops); });
}

void CCAccountScene::showSide(int side, JsonView who, int score, int grade)
{
    const auto named = [side](std::string_view prefix) { return fmt::format("{}{}", prefix, side); };
    showPlayer(*m_ui, who,
               {.head = named("ui_img_head_"), .vip = named("ui_atl_vip_"), .name = named("ui_text_name_")});
    m_ui->setText(named("ui_text_level_"), fmt::format("Lv {}", who["level"].asInt()));
    countUp(m_ui->node(named("ui_atl_total_")), TotalsDelay, TotalsTime, score);
    m_ui->image(named("ui_img_grade_")).setPicture(gradePicture(grade));
}

void CCAccountScene::showJudgement(std::string_view name, int own, JsonView data)
{
    // For "Perfect" this reads the reply's defenderPerfect.
    const int theirs = data[fmt::format("defender{}", name)].asInt();
    countUp(m_ui->node(fmt::format("ui_atl_{}_0", name)), CountsDelay, CountsTime, own);
    countUp(m_ui->node(fmt::format("ui_atl_{}_1", name)), CountsDelay, CountsTime, theirs);

    const float both = static_cast<float>(own) + static_cast<float>(theirs);
    // The hero's part in percent: 30 against 10 gives 75. If neither side has any, the bar goes to
    // the middle, as the division would be by zero.
    const float share = both == 0 ? 50 : 100 * static_cast<float>(own) / both;
    const auto bar = make<ProgressBar>("all_ui_layout_res/cc_account_img_bar.png", Vec2{1, 0});
    m_ui->mount(fmt::format("ui_bar_{}", name), bar);
    bar->scheduleOnce(CountsDelay, [&bar = *bar, share] { bar.progressTo(share, CountsTime); });
}

// The label and the taps are made ready even when the award scene goes on top, so the screen can
// be left once that closes.
void CCAccountScene::finish(const Value& drops)
{
    if (!drops.isNull())
        scenes().pushScene("ChallengeSuccessAwardLayer", drops, TransitionScalePop, AwardPopTime);
    m_ui->show("lbl_continue");
    setTouchEnabled(true);
}

void CCAccountScene::onTouchEnded(const Touch& /*touch*/)
{
    // Taps go off first, so that a second one cannot call leaveResults() again while the scene
    // changes.
    setTouchEnabled(false);
    leaveResults();
}

} // namespace qen
