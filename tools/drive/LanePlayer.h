// A player with perfect timing, or with always the same error: it watches the battle's notes and plays them by touches.
#pragma once

#include "battle/GameScene.h"
#include "tools/drive/Driver.h"

#include <array>
#include <limits>

namespace qen::drive {

/// The battle on stage, if there is one.
std::shared_ptr<GameScene> runningBattle();

class LanePlayer {
public:
    /// Touches come so many seconds after their notes' times; negative is early.
    explicit LanePlayer(Driver& driver, double lateness = 0) : m_driver(driver), m_lateness(lateness) {}

    /// Lifts and sets down the fingers that are due before the next frame.
    void touch();
    /// Plays frame after frame until `done`, the battle's end or a pop-up. Answers whether it was `done`.
    bool play(const std::function<bool()>& done = [] { return false; });

private:
    struct Finger {
        bool isDown = false;
        double liftTime = 0;
        /// The time of the last note it went for, which it does not try twice.
        float lastNote = -std::numeric_limits<float>::infinity();
    };

    void press(int lane);
    void lift(int lane);

    Driver& m_driver;
    double m_lateness;
    std::array<Finger, LaneCount> m_fingers;
};

} // namespace qen::drive
