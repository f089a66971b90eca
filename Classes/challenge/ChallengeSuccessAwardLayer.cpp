/*
 * Shows the drops and keeps the pop-up open for two seconds, after which one tap closes it.
 * m_mayClose carries that state from the timer to the touch handler.
 */
#include "challenge/ChallengeSuccessAwardLayer.h"

#include "challenge/ChallengeRewardPri.h"
#include "common_widget/item/ItemCodes.h"
#include "common_widget/reward/PublicUtility.h"
#include "engine/ui/Layout.h"

#include <utility>

namespace qen {
namespace {

constexpr float LookingTime = 2;

} // namespace

void ChallengeSuccessAwardLayer::onEnter()
{
    const auto ui = content().add<Layout>("all_ui_layout_res/ui_layout_challenge_success_reward.json");
    ui->playTimeline("shine");
    mountRewards(*ui, "pnl_reward%d", enterArg().asJson(), false);
    ChallengeRewardPri::showInPlaceOf(*ui, "ui_text_info");

    m_mayClose = false;
    ui->scheduleOnce(LookingTime, [this, &hint = ui->node("lbl_continue")] {
        m_mayClose = true;
        hint.setVisible(true);
    });
}

void ChallengeSuccessAwardLayer::onTouchEnded(const Touch& /*touch*/)
{
    // The flag is cleared before closing, so further taps while the layer goes away do nothing.
    if (std::exchange(m_mayClose, false))
        close(closedWithoutAction());
}

} // namespace qen
