#include "tools/drive/LanePlayer.h"

#include "core/screen/SceneManager.h"
#include "engine/scene/Director.h"

#include <utility>

namespace qen::drive {
namespace {

/// Out of the way of the fingers that a script names.
constexpr int FirstFinger = 200;
/// Longer than any song with its turns.
constexpr float LongestBattle = 600;

} // namespace

std::shared_ptr<GameScene> runningBattle()
{
    const auto scene = std::dynamic_pointer_cast<GameScene>(scenes().getCurScene());
    return scene && scene->battle() ? scene : nullptr;
}

void LanePlayer::touch()
{
    const auto scene = runningBattle();
    if (!scene || scene->isStopped())
        return;
    // With half a frame's lead, a touch falls on the frame that is nearest to its time.
    const double now = scene->getCurTime() + Director::FrameInterval / 2;

    for (int lane = 0; lane < LaneCount; ++lane)
        if (now >= m_fingers.at(lane).liftTime)
            lift(lane);

    // A copy, since a touch takes its note away.
    for (const NotePtr& note : std::vector(scene->battle()->notes.all())) {
        Finger& finger = m_fingers.at(note->lane());
        if (!note->isLive() || note->time() <= finger.lastNote || now < note->time() + m_lateness)
            continue;
        finger.lastNote = note->time();
        finger.liftTime = note->asLong() ? note->asLong()->endTime() : now;
        lift(note->lane());
        press(note->lane());
    }
}

bool LanePlayer::play(const std::function<bool()>& done)
{
    const auto isOver = [] { return !runningBattle() || scenes().hasPopup(); };
    const auto step = [&] {
        if (isOver() || done())
            return true;
        touch();
        return false;
    };
    if (!m_driver.waitUntil(step, LongestBattle))
        throw Failure("the battle does not end");
    if (!isOver())
        return true;
    for (int lane = 0; lane < LaneCount; ++lane)
        lift(lane);
    return false;
}

void LanePlayer::press(int lane)
{
    m_fingers.at(lane).isDown = true;
    m_driver.touch(TouchPhase::Began, FirstFinger + lane, footOf(lane));
}

void LanePlayer::lift(int lane)
{
    if (std::exchange(m_fingers.at(lane).isDown, false))
        m_driver.touch(TouchPhase::Ended, FirstFinger + lane, footOf(lane));
}

} // namespace qen::drive
