// The drum on which the player rolls through the four note speeds. The chosen one stands at (33, 50); its owner clips
// it.
#pragma once

#include "engine/ui/Layout.h"

namespace qen {

class SpeedImgNode : public Layout {
public:
    static constexpr auto SettingKey = "speed4Combat";

    SpeedImgNode();

    int speed() const { return m_speed; }
    /// From 1 to 4.
    void setSpeed(int speed);
    /// Rolls to the next speed and stores it. The button takes no touch until the drum stands still again.
    void turnSpeed(Widget& button);
    void enableSpeedBtn(bool enabled);
    void enableTurnBtn() { enableSpeedBtn(true); }

protected:
    void onExit() override;

private:
    /// The picture of the speed that lies so many after the chosen one.
    Node& pictureAt(int steps);

    int m_speed = 1;
    std::weak_ptr<Widget> m_button;
};

} // namespace qen
