/*
 * Lays five grounds over seven slots and slides them when the position changes. The constructor
 * takes the five inner places from the layout and adds one at each end. From then on slotOf
 * decides which slot, and so which place and scale, a ground has at a given position.
 */
#include "growth/soul/hunt/HuntCarousel.h"

#include <algorithm>
#include <utility>

namespace qen {
namespace {

constexpr std::array GroundNames{"img_one", "img_two", "img_three", "img_four", "img_five"};
constexpr std::array SlotScales{1.0F, 0.6F, 0.8F, 1.0F, 0.8F, 0.6F, 1.0F};
constexpr int MiddleSlot = 3;
constexpr float MoveTime = 0.32F;

// At position 0 the grounds 0 to 4 get the slots 3, 4, 5, 6 and 6; the clamp gathers the far ones
// in an end slot.
int slotOf(int ground, int position)
{
    return std::clamp(ground - position + MiddleSlot, 0, 2 * MiddleSlot);
}

int inRange(int position)
{
    return std::clamp(position, 0, HuntCarousel::Grounds - 1);
}

} // namespace

HuntCarousel::HuntCarousel(Widget& ui, int position) : m_position(inRange(position))
{
    m_places.front() = {-85, 369};
    m_places.back() = {725, 448};
    // All places must be read first, since a ground may be set on the place of a later one.
    for (int ground = 0; ground < Grounds; ++ground) {
        m_grounds[ground] = share(ui.node(GroundNames[ground]));
        m_places[ground + 1] = m_grounds[ground]->position();
    }
    for (int ground = 0; ground < Grounds; ++ground) {
        m_grounds[ground]->setPosition(m_places[slotOf(ground, m_position)]);
        m_grounds[ground]->setScale(SlotScales[slotOf(ground, m_position)]);
    }
}

void HuntCarousel::moveTo(int position, const std::function<void()>& onArrived)
{
    // From here on position() gives the goal, even while the slide is running.
    const int from = std::exchange(m_position, inRange(position));
    const int steps = std::abs(m_position - from);
    if (steps == 0)
        return onArrived();

    // The whole slide takes MoveTime however far it goes: two steps get 0.16 each.
    const float stepTime = MoveTime / static_cast<float>(steps);
    for (int ground = 0; ground < Grounds; ++ground) {
        std::vector<Action> way;
        for (int step = 1; step <= steps; ++step) {
            const int slot = slotOf(ground, m_position > from ? from + step : from - step);
            way.push_back(spawn(qen::moveTo(stepTime, m_places[slot]), scaleTo(stepTime, SlotScales[slot])));
        }
        // All grounds take equally long, so one of them reports for all and onArrived runs once.
        if (ground == Grounds - 1)
            way.push_back(call(onArrived));
        m_grounds[ground]->runAction(sequence(std::move(way)), "slide");
    }
}

} // namespace qen
