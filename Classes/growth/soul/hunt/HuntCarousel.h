// The five hunting grounds on their arc. The present one stands in the middle; the farthest wait off the screen.
#pragma once

#include "engine/ui/Widget.h"

#include <array>

namespace qen {

class HuntCarousel {
public:
    static constexpr int Grounds = 5;

    HuntCarousel() = default;
    /// Takes its grounds, and from them the places of its slots, out of the hunting screen's layout.
    HuntCarousel(Widget& ui, int position);

    int position() const { return m_position; }
    /// Slides there slot by slot and then calls back, at once if it is there already.
    void moveTo(
        int position, const std::function<void()>& onArrived = [] {});

private:
    static constexpr int Slots = Grounds + 2;

    std::array<NodePtr, Grounds> m_grounds;
    std::array<Vec2, Slots> m_places{};
    int m_position = 0;
};

} // namespace qen
