/*
 * Builds the whole pop-up at once with its icons hidden, then lets timers run it: the opening, the
 * drops one after another, and a last callback that makes the icons and the button usable.
 * `m_drops` links these steps, as its size gives the number in the headline and its icons set the
 * length of the show. The button stays inactive until that callback.
 */
#include "hub/stages/SweepResultLayer.h"

#include "common_widget/CustomActions.h"
#include "common_widget/MultiColoredTTF.h"
#include "common_widget/item/ItemCodes.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"

#include <fmt/format.h>

namespace qen {
namespace {

enum Argument { Grade, LevelledUp, StageCode, ReplyData };

constexpr std::size_t Places = 5;
constexpr float OpeningTime = 0.3F;
constexpr float DropInterval = 0.2F;
// The length of pop(): 0 + 0.3 + 0.05 + 0.05 = 0.4 seconds. Change both together, since the shake
// is timed to start when the icon has settled.
constexpr float PopTime = 0.4F;
constexpr float ShakeTime = 0.1F;
constexpr float ShakeStrength = 5;

std::string placeOf(std::size_t drop)
{
    return fmt::format("Image_bg/pnl_{}", drop + 1);
}

Action pop()
{
    return sequence(show(), scaleTo(0, 1.1F), scaleTo(0.3F, 1.5F), scaleTo(0.05F, 0.8F), scaleTo(0.05F, 1));
}

} // namespace

void SweepResultLayer::onEnter()
{
    m_ui = content().add<Layout>("all_ui_layout_res/ui_layout_sweep_result.json");
    // Comes before the headline, which counts the mounted icons.
    mountDrops(enterArg()[ReplyData].asJson()["drops"]);
    showMarkup(m_ui->label("Label_top1"), text("sweep_tips", PublicUtility::getGradeStr(enterArg()[Grade].asInt()),
                                               static_cast<int>(m_drops.size())));
    showEarnings(enterArg()[StageCode].asInt());

    m_ui->onTap("btn_ok", [this] { onOk(); });
    m_ui->button("btn_ok").setActive(false);
    m_ui->playTimeline("Animation1");
    m_ui->scheduleOnce(OpeningTime, [this] { popDrops(); });
}

void SweepResultLayer::mountDrops(JsonView drops)
{
    m_drops.clear();
    for (const JsonView drop : drops) {
        // Places are numbered by icons mounted and not by entries read, so a skipped entry leaves
        // no gap: of three entries with the second lacking "type", the others take pnl_1 and
        // pnl_2.
        if (!drop.has("type") || m_drops.size() == Places)
            continue;
        const IconPtr icon = mountReward(*m_ui, placeOf(m_drops.size()), drop);
        PublicUtility::setRewardTouchState(*icon, false);
        icon->setVisible(false);
        m_drops.push_back(icon);
    }
    for (std::size_t place = m_drops.size(); place < Places; ++place)
        m_ui->hide(placeOf(place));
    m_ui->show("lbl_no_drops", m_drops.empty());
}

void SweepResultLayer::showEarnings(int stageCode)
{
    const PointBase* stage = tables().getPointByCode(stageCode);
    // A stage or a monster that the tables lack hides the earnings altogether.
    const Monster* monster = stage ? tables().m_monsterMap.find(stage->monster) : nullptr;
    if (!monster)
        return m_ui->hide("pnl_earnings");
    m_ui->setText("atl_gold", monster->coins);
    m_ui->setText("atl_exp", monster->exp);
}

void SweepResultLayer::popDrops()
{
    m_ui->playTimeline("Animation0");
    float start = 0;
    float end = 0;
    // Three drops start at 0, 0.2 and 0.4 seconds, so the last shake ends at 0.4 + 0.4 + 0.1 =
    // 0.9. Without drops `end` stays 0 and the button is freed with no further wait.
    for (const IconPtr& icon : m_drops) {
        icon->runAction(sequence(delay(start), pop()));
        m_ui->runAction(sequence(delay(start + PopTime), CustomShaky::create(ShakeTime, ShakeStrength)));
        end = start + PopTime + ShakeTime;
        start += DropInterval;
    }
    m_ui->scheduleOnce(end, [this] {
        for (const IconPtr& icon : m_drops)
            PublicUtility::setRewardTouchState(*icon, true);
        m_ui->button("btn_ok").setActive(true);
    });
}

void SweepResultLayer::onOk()
{
    // Read before close(), so that nothing of the layer is needed afterwards.
    const bool levelledUp = enterArg()[LevelledUp].asInt() == 1;
    close(Value::array(PopResultTips, ResultsSeen));
    if (levelledUp)
        scenes().replaceScene("UpLevelScene");
}

} // namespace qen
