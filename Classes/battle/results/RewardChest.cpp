/*
 * Draws a chest as a lid with an optional reward icon hidden beside it, and plays its turn in the
 * row. A reward has to be given with setReward() before reveal(), which chooses between open() and
 * lock() by whether m_icon is set.
 */
#include "battle/results/RewardChest.h"

#include "common_widget/reward/PublicUtility.h"
#include "engine/anim/Armature.h"
#include "engine/io/Sound.h"

#include <fmt/format.h>

namespace qen {
namespace {

constexpr float TurnGap = 0.2F;
constexpr float FlipTime = 0.3F;
constexpr Color Dimmed{80, 80, 110};
/// The lock on a chest that this win did not earn, over the middle of its lid.
constexpr float LockScale = 0.5F;
constexpr float LockFadeTime = 0.2F;

} // namespace

std::string RewardChest::picture(int look)
{
    return fmt::format("ui_layout_account/account_ui_icon_bg_{}.png", look);
}

void RewardChest::init()
{
    m_lid->setName("img_chest");
    addChild(m_lid);
}

void RewardChest::setReward(JsonView item)
{
    m_icon = PublicUtility::showReward(item, false);
    m_icon->setVisible(false);
    addChild(m_icon);
}

void RewardChest::reveal(std::function<void()> onOpened)
{
    // The index sets the wait: chest 0 starts at once, chest 4 after 0.8 seconds.
    const Action turn = delay(static_cast<float>(m_index) * TurnGap);
    // On this path onOpened is never called, so a caller must not wait for one call from each
    // chest.
    if (!m_icon)
        return m_lid->runAction(sequence(turn, tintTo(FlipTime, Dimmed), call([this] { lock(); })));
    // The lid shrinks to no width before open() widens the icon from none, so the two halves look
    // like a single flip.
    m_lid->runAction(sequence(turn, scaleTo(FlipTime, 0, 1.2F).eased(Ease::out()), call([this] { open(); }),
                              call(std::move(onOpened))));
}

void RewardChest::lock()
{
    const auto padlock = make<Sprite>("ui/lock.png");
    padlock->setName("img_chest_lock");
    padlock->setPosition(m_lid->position());
    padlock->setScale(LockScale);
    padlock->setOpacity(0);
    addChild(padlock);
    padlock->runAction(fadeIn(LockFadeTime));
}

void RewardChest::open()
{
    m_lid->setVisible(false);
    m_icon->setVisible(true);
    m_icon->setScale(0, 1.2F);
    m_icon->runAction(scaleTo(FlipTime, 1).eased(Ease::backOut));
    PublicUtility::setRewardTouchState(*m_icon, true);
    Armature::playOnce(*this, "ui_layout_account2", "chest", {}, -1);
    Sound::playEffect("ef_result_chest.mp3");
}

} // namespace qen
