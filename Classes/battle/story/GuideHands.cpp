/*
 * Moves two gloves over four lanes as if they played the notes. In each frame follow() gives a
 * hand a target and a countdown for a note that comes near, sends an idle hand back beside the
 * lanes and then moves both. The timer sets a hand's rhythm: above zero it travels, around zero it
 * presses, and below zero it counts the time since.
 */
#include "battle/story/GuideHands.h"

#include <algorithm>
#include <cmath>

namespace qen {
namespace {

// The index is the lane plus 1: lanes 0 to 3 lie at 77, 225, 415 and 562. The first and last
// entries are where the left and the right hand rest.
constexpr std::array<float, 6> TargetX{-40, 77, 225, 415, 562, 680};
constexpr float HandY = 56;
constexpr float TopSpeed = 5000;
constexpr float LowScale = 1.3F;
constexpr float LiftedScale = 1.7F;

constexpr float HintLead = 0.4F;
constexpr float PressWindow = 0.075F;
/// A hand with nothing to do for so long leaves the lanes.
constexpr float IdleGap = 0.9F;
constexpr float FarAway = 600;

float eased(float from, float to, float rate, float dt)
{
    return std::lerp(from, to, std::min(rate * dt, 1.0F));
}

} // namespace

void GuideHands::init()
{
    for (const Side side : {Left, Right}) {
        Hand& hand = m_hands[side];
        hand.target = hand.rest = side == Left ? 0 : static_cast<int>(TargetX.size()) - 1;
        hand.glove = add<Sprite>("ui_layout_gamescene/ui_finger.png");
        hand.glove->setFlippedX(side == Left);
        hand.glove->setAnchor({0.5F, 0.75F});
        hand.glove->setPosition(TargetX[hand.target], HandY);
        hand.glove->setOpacity(0);
    }
}

void GuideHands::follow(const NoteField& notes, double now, float holdTick, float dt)
{
    std::erase_if(m_hinted, [](const auto& note) { return note.expired(); });
    std::array<float, 2> nextNoteIn{FarAway, FarAway};
    for (const NotePtr& note : notes.all()) {
        if (!note->isLive())
            continue;
        const auto timeLeft = static_cast<float>(note->time() - now);
        float& next = nextNoteIn[note->lane() < 2 ? Left : Right];
        next = std::min(next, timeLeft);
        if (timeLeft <= HintLead &&
            std::ranges::none_of(m_hinted, [&](const auto& seen) { return seen.lock() == note; }))
            hint(*note, timeLeft, holdTick);
    }

    for (const Side side : {Left, Right}) {
        Hand& hand = m_hands[side];
        // The 0.5 is the time for the way home. Meanwhile the timer is not negative, so hint()
        // gives the hand no new note.
        if (!m_soloist && hand.target != hand.rest && nextNoteIn[side] > IdleGap && hand.timer < -0.1F) {
            hand.target = hand.rest;
            hand.timer = 0.5F;
        }
        hand.move(m_soloist == side, dt);
    }
}

void GuideHands::hint(Note& note, float timeLeft, float holdTick)
{
    const Side side = m_soloist.value_or(note.lane() < 2 ? Left : Right);
    Hand& hand = m_hands[side];
    // A hand that is travelling or holding keeps its task. The note is not yet listed in m_hinted,
    // so follow() offers it again in the next frame.
    if (hand.timer >= 0)
        return;
    hand.timer = timeLeft;
    hand.target = note.lane() + 1;
    if (const LongNote* hold = note.asLong())
        hand.hold = (static_cast<float>(hold->ticks()) + 0.2F) * holdTick;
    m_hinted.push_back(share(note));

    if (m_soloist) {
        Hand& other = m_hands[side == Left ? Right : Left];
        other.timer = timeLeft;
        other.target = other.rest;
    }
}

void GuideHands::onNotePlayed(RecordType type)
{
    if (type == RecordType::LeftHandHint)
        m_soloist = Left;
    else if (type == RecordType::RightHandHint)
        m_soloist = Right;
    else if (type == RecordType::BothHandsHint)
        m_soloist.reset();
}

void GuideHands::Hand::move(bool playsAlone, float dt)
{
    // With 150 to go and 0.3 seconds left, the speed is 150 / 0.3 * 1.5 = 750. It is worked out
    // anew in each frame, so the glove slows down as it gets near.
    const float way = TargetX[target] - glove->position().x;
    if (timer <= 0)
        glove->setX(TargetX[target]);
    else if (timer > dt)
        glove->setX(glove->position().x + std::clamp(way / timer * 1.5F, -TopSpeed, TopSpeed) * dt);

    const bool presses = target != rest && std::abs(timer) <= PressWindow;
    glove->setScale(eased(glove->scaleX(), playsAlone || presses ? LowScale : LiftedScale, 20, dt));

    timer -= dt;
    // While the hold lasts, the timer is put back to 0, which keeps the glove pressed and makes
    // hint() turn other notes away.
    if (timer < 0 && hold > 0) {
        hold -= dt;
        timer = 0;
    }
    const auto opacity = static_cast<float>(glove->opacity());
    // Rounding up lets the opacity reach Opaque, since a gain of less than 1 would otherwise be
    // cut off in each frame. On the way down the cut helps it to reach 0.
    glove->setOpacity(
        static_cast<int>(timer > -1.5F ? std::ceil(eased(opacity, Opaque, 10, dt)) : eased(opacity, 0, 4, dt)));
}

} // namespace qen
