// Hands touches to their listeners: lower priority first, among equals the later registered first, and the
// all-at-once listeners last. A listener may add or remove any listener, or inject a touch, from its callback.
#pragma once

#include "engine/input/Touch.h"
#include "engine/io/Singleton.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace qen {

class TouchDispatcher : public Singleton<TouchDispatcher> {
public:
    struct Finger {
        int id = 0;
        Vec2 position{};
    };

    /// Nodes do this themselves while they are on stage and touch-enabled.
    void add(const std::shared_ptr<TouchListener>& listener, int priority, TouchMode mode = TouchMode::Swallowing);
    /// The listener hears no more of the touches it had taken.
    void remove(const TouchListener& listener);

    void dispatch(TouchPhase phase, std::span<const Finger> fingers);
    void dispatch(TouchPhase phase, int id, Vec2 position);
    /// A whole tap, marked as replayed.
    void replayTap(Vec2 position);
    /// Asks a listener out of turn whether it takes a touch that is beginning; if so, it hears the rest of it too.
    void offer(TouchListener& listener, const Touch& touch);
    /// Cancels every touch under way.
    void cancelAll();

    /// While disabled, no new touch begins.
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Those who would take a touch at that point, up to the one who would swallow it.
    std::vector<std::shared_ptr<TouchListener>> takersAt(Vec2 position) const;

private:
    struct Handler {
        std::weak_ptr<TouchListener> listener;
        int priority = 0;
        TouchMode mode = TouchMode::Swallowing;
        std::set<int> taken;
    };

    std::vector<Touch> track(TouchPhase phase, std::span<const Finger> fingers);
    static void offerOneByOne(Handler& handler, TouchPhase phase, std::vector<Touch>& touches);
    static void offerAllAtOnce(Handler& handler, TouchPhase phase, std::vector<Touch> touches);

    std::vector<std::shared_ptr<Handler>> m_handlers;
    std::map<int, Touch> m_touches;
    bool m_enabled = true;
};

} // namespace qen
