// A time that the server gave in milliseconds, counted down a second at a time.
#pragma once

#include "common_widget/ScreenHelpers.h"

#include <algorithm>

namespace qen {

class Countdown {
public:
    static constexpr float TickSeconds = 1;

    explicit Countdown(std::int64_t milliseconds = 0) : m_left(std::max<std::int64_t>(milliseconds, 0)) {}

    void tick() { *this = Countdown(m_left - Tick); }
    bool isOver() const { return m_left == 0; }
    std::string text() const { return countdownText(m_left / Tick); }

private:
    static constexpr std::int64_t Tick = 1000;

    std::int64_t m_left;
};

} // namespace qen
