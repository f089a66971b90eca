/*
 * Turns finger reports into touches and passes them down a sorted list of handlers. track() keeps
 * the one record of touches under way, so a move or an end of an unknown id goes no further. Each
 * handler remembers in its taken set the ids it accepted, and its listener hears later phases of
 * those alone. Callbacks may change the list, so dispatch() and offer() walk a copy of it.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

namespace qen {
namespace {

/// No real finger has this id.
constexpr int ReplayedId = -1000;

bool isLast(TouchPhase phase)
{
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

/// Answers whether the touch is among the taken ones, and forgets it there when it ends.
bool follow(std::set<int>& taken, TouchPhase phase, const Touch& touch)
{
    // erase() returns how many it removed, so the last phase is tested and forgotten in one step,
    // and a second end of the same id answers false.
    return isLast(phase) ? taken.erase(touch.id) > 0 : taken.contains(touch.id);
}

} // namespace

void TouchDispatcher::add(const std::shared_ptr<TouchListener>& listener, int priority, TouchMode mode)
{
    // A listener is listed once at most: adding it again replaces its priority and mode and drops
    // the touches it had taken.
    remove(*listener);
    // False sorts before true, so the mode outweighs the priority: (false, 5) comes before (true,
    // -10).
    const auto rank = [](const auto& handler) {
        return std::pair(handler->mode == TouchMode::AllAtOnce, handler->priority);
    };
    const auto handler = std::make_shared<Handler>(Handler{listener, priority, mode});
    // lower_bound() stops at the first handler of equal rank, so the new one lands in front of its
    // equals.
    m_handlers.insert(std::ranges::lower_bound(m_handlers, rank(handler), {}, rank), handler);
}

void TouchDispatcher::remove(const TouchListener& listener)
{
    std::erase_if(m_handlers, [&](const auto& handler) {
        if (handler->listener.lock().get() == &listener)
            handler->listener.reset(); // A dispatch under way may still hold the handler.
        // This also sweeps out handlers whose listener was destroyed without being removed.
        return handler->listener.expired();
    });
}

void TouchDispatcher::dispatch(TouchPhase phase, std::span<const Finger> fingers)
{
    std::vector<Touch> touches = track(phase, fingers);
    // The copy shares the handlers themselves: one that a callback removes is still visited but
    // has lost its listener, and one that a callback adds waits for the next dispatch.
    for (const auto& handler : std::vector(m_handlers)) {
        if (handler->mode == TouchMode::AllAtOnce)
            offerAllAtOnce(*handler, phase, touches);
        else
            offerOneByOne(*handler, phase, touches);
    }
}

void TouchDispatcher::dispatch(TouchPhase phase, int id, Vec2 position)
{
    const Finger finger{id, position};
    dispatch(phase, {&finger, 1});
}

void TouchDispatcher::replayTap(Vec2 position)
{
    // While disabled, track() drops the beginning, and the end then finds no touch to finish.
    dispatch(TouchPhase::Began, ReplayedId, position);
    dispatch(TouchPhase::Ended, ReplayedId, position);
}

void TouchDispatcher::offer(TouchListener& listener, const Touch& touch)
{
    // The id is noted only when the listener accepts, which is what lets follow() pass it the
    // later phases. A handler that already has the id is not asked again here.
    for (const auto& handler : std::vector(m_handlers))
        if (handler->listener.lock().get() == &listener && !handler->taken.contains(touch.id) &&
            listener.onTouchBegan(touch))
            handler->taken.insert(touch.id);
}

void TouchDispatcher::cancelAll()
{
    // The list is built before dispatching, because track() erases from m_touches as the touches
    // are cancelled.
    std::vector<Finger> fingers;
    for (const auto& [id, touch] : m_touches)
        fingers.push_back({id, touch.position});
    dispatch(TouchPhase::Cancelled, fingers);
}

std::vector<std::shared_ptr<TouchListener>> TouchDispatcher::takersAt(Vec2 position) const
{
    std::vector<std::shared_ptr<TouchListener>> takers;
    for (const auto& handler : m_handlers) {
        const auto listener = handler->listener.lock();
        if (!m_enabled || !listener || !listener->takesTouchAt(position))
            continue;
        takers.push_back(listener);
        // A swallowing taker would keep the touch from the handlers behind it, so the search ends
        // here. Nothing is noted as taken, since this only asks.
        if (handler->mode == TouchMode::Swallowing)
            break;
    }
    return takers;
}

std::vector<Touch> TouchDispatcher::track(TouchPhase phase, std::span<const Finger> fingers)
{
    std::vector<Touch> touches;
    for (const auto& [id, position] : fingers) {
        const auto known = m_touches.find(id);
        if (phase == TouchPhase::Began) {
            // An id that is already under way cannot begin a second time; the repeat is dropped.
            if (m_enabled && known == m_touches.end())
                touches.push_back(m_touches[id] = {id, position, position, position, id == ReplayedId});
        } else if (known != m_touches.end()) {
            // This branch does not look at m_enabled, so touches that began before disabling can
            // still move and end.
            Touch& touch = known->second;
            touch.previous = touch.position;
            touch.position = position;
            // The copy is taken before the erase below, which destroys the entry that `touch`
            // refers to.
            touches.push_back(touch);
            if (isLast(phase))
                m_touches.erase(known);
        }
    }
    return touches;
}

void TouchDispatcher::offerOneByOne(Handler& handler, TouchPhase phase, std::vector<Touch>& touches)
{
    // The predicate does the delivering: erase_if() calls it once for each touch, and a touch for
    // which it answers true is gone for the handlers that follow.
    const auto isSwallowed = [&](const Touch& touch) {
        // Holding the listener here keeps it alive through its own callback, even if it is removed
        // there.
        const auto listener = handler.listener.lock();
        if (!listener || (phase != TouchPhase::Began && !follow(handler.taken, phase, touch)))
            return false;
        switch (phase) {
        case TouchPhase::Began:
            if (!listener->onTouchBegan(touch))
                return false;
            handler.taken.insert(touch.id);
            // Only a beginning can be swallowed. Later phases travel down the whole list, and
            // follow() drops them at handlers that did not take the touch.
            return handler.mode == TouchMode::Swallowing;
        case TouchPhase::Moved: listener->onTouchMoved(touch); break;
        case TouchPhase::Ended: listener->onTouchEnded(touch); break;
        case TouchPhase::Cancelled: listener->onTouchCancelled(touch); break;
        }
        return false;
    };
    std::erase_if(touches, isSwallowed);
}

void TouchDispatcher::offerAllAtOnce(Handler& handler, TouchPhase phase, std::vector<Touch> touches)
{
    // These listeners are not asked: whatever beginning reaches them, unswallowed, counts as
    // taken.
    if (phase == TouchPhase::Began)
        for (const Touch& touch : touches)
            handler.taken.insert(touch.id);
    // Later phases of a touch that was swallowed at its beginning are filtered out here. The
    // vector is this handler's own copy, so the next handler still sees them.
    std::erase_if(touches, [&](const Touch& touch) { return !follow(handler.taken, phase, touch); });

    const auto listener = handler.listener.lock();
    if (!listener || touches.empty())
        return;
    switch (phase) {
    case TouchPhase::Began: listener->onTouchesBegan(touches); break;
    case TouchPhase::Moved: listener->onTouchesMoved(touches); break;
    case TouchPhase::Ended: listener->onTouchesEnded(touches); break;
    case TouchPhase::Cancelled: listener->onTouchesCancelled(touches); break;
    }
}

} // namespace qen
