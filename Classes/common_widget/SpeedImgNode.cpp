/*
 * Four pictures take turns on four seats of a drum, the chosen speed on the second seat from the
 * top. Each picture's seat is worked out from m_speed, so nothing else records where a picture is.
 * setSpeed puts all four in place at once, while turnSpeed animates them one seat up, stores the
 * next speed and keeps the button untouchable until the timer or onExit frees it.
 */
#include "common_widget/SpeedImgNode.h"

#include "engine/io/Settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qen {
namespace {

constexpr int SpeedCount = 4;
constexpr float TurnTime = 0.2F;
constexpr float DrumX = 33;

struct Seat {
    float y;
    float scale;
    int opacity;
};

/// From the speed before the chosen one downwards, and where the uppermost goes as it rolls out.
constexpr std::array<Seat, SpeedCount> Seats{{{82, 0.7F, 60}, {50, 1, Opaque}, {18, 0.7F, 60}, {-14, 0.4F, 60}}};
constexpr Seat RolledOut{114, 0.4F, 40};

Action rollTo(const Seat& seat)
{
    return spawn(moveTo(TurnTime, {DrumX, seat.y}), scaleTo(TurnTime, seat.scale), fadeTo(TurnTime, seat.opacity));
}

} // namespace

SpeedImgNode::SpeedImgNode() : Layout("all_ui_layout_res/ui_layout_fightConfirm_speed.json") {}

void SpeedImgNode::setSpeed(int speed)
{
    m_speed = std::clamp(speed, 1, SpeedCount);
    for (int place = 0; place < SpeedCount; ++place) {
        Node& picture = pictureAt(place - 1);
        picture.stopAllActions();
        picture.setPosition(DrumX, Seats[place].y);
        picture.setScale(Seats[place].scale);
        picture.setOpacity(Seats[place].opacity);
    }
}

void SpeedImgNode::turnSpeed(Widget& button)
{
    // Snaps all pictures to their seats first, so that a roll starts from rest even if an earlier
    // one was cut short.
    setSpeed(m_speed);
    m_button = share(button);
    enableSpeedBtn(false);

    // The uppermost picture leaves at the top and is then put on the lowest seat, ready to come up
    // again.
    pictureAt(-1).runAction(sequence(rollTo(RolledOut), place({DrumX, Seats.back().y})));
    for (int seat = 1; seat < SpeedCount; ++seat)
        pictureAt(seat - 1).runAction(rollTo(Seats[seat - 1]));
    scheduleOnce("turn", TurnTime, [this] { enableTurnBtn(); });

    // Changes only after the rolls are handed out, since pictureAt counts from m_speed. Speed 4
    // gives 4 % 4 + 1 = 1.
    m_speed = m_speed % SpeedCount + 1;
    Settings::setInt(SettingKey, m_speed);
}

void SpeedImgNode::enableSpeedBtn(bool enabled)
{
    if (const WidgetPtr button = m_button.lock())
        button->setTouchEnabled(enabled);
}

void SpeedImgNode::onExit()
{
    Layout::onExit();
    // A roll that is cut short must not leave its button dead.
    enableTurnBtn();
}

Node& SpeedImgNode::pictureAt(int steps)
{
    // Adding SpeedCount keeps the remainder from going negative: at speed 1, one step back is (0 -
    // 1 + 4) % 4 + 1 = 4.
    return node(fmt::format("ui_img_x{}", (m_speed - 1 + steps + SpeedCount) % SpeedCount + 1));
}

} // namespace qen
