// The floor of the battle and its lighting: the lanes in their two looks, their highlights and running lights, the side
// lights that pulse with the beat, the two beams and the backdrop.
#pragma once

#include "battle/rules/Lanes.h"
#include "battle/views/EffectLight.h"
#include "battle/views/Stagecraft.h"
#include "engine/ui/Widget.h"

#include <array>

namespace qen {

class LaneView {
public:
    /// The lanes stay hidden until playIntro().
    LaneView(Widget& ui, const std::string& background, LaneLook look);

    void setChannelMode(LaneLook look);
    void playIntro();
    /// The lanes shake, fall away and come back in gold.
    void playBonusTransition();

    void setMaskIsVisible(int lane, bool shown);
    void pulse(float beatPeriod);
    /// The side lights and the beams.
    void showLights(bool shown);
    void setCurFavor(int favor);
    void flare();

    /// Runs lights up the lanes, as the hero gathers strength for so many seconds.
    void sweep(float seconds);
    void clearSweep();

private:
    void rise();

    Widget& m_ui;
    Node& m_floor;
    std::array<Node*, LaneCount> m_highlights{};
    std::array<Node*, 2> m_sideLights;
    std::array<std::shared_ptr<EffectLight>, 2> m_beams;
    LaneLook m_look;
    int m_favor = 0;
};

} // namespace qen
