/*
 * Plays one floating gain from pop-up to removal. init() builds the icon and the count beside it,
 * then starts two parallel actions, one that scales the node and one that lifts it and finally
 * removes it.
 */
#include "common_widget/reward/AnimNode.h"

#include "common_widget/reward/PublicUtility.h"

#include <fmt/format.h>

namespace qen {

void AnimNode::init()
{
    constexpr float TurnTime = 0.5F;
    const int count = JsonView(m_reward)["count"].asInt(1);
    // The count is read first and then set to 1, since showReward() would otherwise put its own
    // badge on the icon.
    memberOf(m_reward, "count") = 1;

    add<Sprite>("dynimic_load_res/get_light_di.png");
    const IconPtr icon = PublicUtility::showReward(m_reward, false);
    icon->ignoreTouches();
    icon->setScale(0.8F);
    addChild(icon);
    const auto label = add<DigitLabel>("dynimic_load_res/get_number.png", fmt::format("/{}", count));
    label->setName("atl_gain");
    label->setAnchor({0, 0.5F});
    label->setPosition(40, 0);

    setPosition(320, 520);
    setScale(0);
    // Turn 2 waits 1 s. Both sequences last 1.3 s after the wait, so the node is removed just as
    // it has shrunk to nothing.
    const float wait = TurnTime * static_cast<float>(m_turn);
    runAction(sequence(delay(wait), scaleTo(0.12F, 1.2F), scaleTo(0.08F, 1), delay(0.8F), scaleTo(0.3F, 0)));
    // It starts fast, to be out of the way of the next one.
    runAction(sequence(delay(wait + 0.5F), moveBy(0.8F, {0, 60}).eased(Ease::exponentialOut),
                       call([this] { destroySelf(); })));
}

} // namespace qen
