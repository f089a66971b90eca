// A node that plays the movements of an armature file around its own origin, and reports their frame events and
// their end. A handler may remove the armature or start another movement. One that is missing ends at once.
#pragma once

#include "engine/anim/ArmatureCache.h"
#include "engine/scene/Node.h"

namespace qen {

enum class Looping { AsAuthored, Once, Forever };

class Armature : public Node {
public:
    using EventHandler = std::function<void(Armature&, const FrameEvent&)>;
    using CompletionHandler = std::function<void(Armature&)>;

    /// Shows nothing until it plays.
    explicit Armature(std::string_view armature);

    /// Adds an armature to `parent` that plays the movement (the first for an empty name) as authored, and stays.
    static std::shared_ptr<Armature> playOn(Node& parent, std::string_view armature, std::string_view movement = {},
                                            Vec2 position = {}, int zOrder = 0);
    /// The same, but it plays once and then removes itself, after the completion handler.
    static std::shared_ptr<Armature> playOnce(Node& parent, std::string_view armature, std::string_view movement = {},
                                              Vec2 position = {}, int zOrder = 0);

    /// An empty name plays the first movement. One that has ended keeps showing its last frame.
    void play(std::string_view movement = {}, Looping looping = Looping::AsAuthored);
    void play(int index, Looping looping = Looping::AsAuthored);
    /// Keeps showing the frame it has reached.
    void stop();
    bool isPlaying() const { return m_playing; }
    void setSpeed(float speed) { m_speed = speed; }

    /// The movement last started.
    std::string movementName() const { return m_movement ? m_movement->name : ""; }

    void onFrameEvent(EventHandler handler) { m_onFrameEvent = std::move(handler); }
    /// Hears of the end of every movement that does not loop, after its last frame event.
    void onComplete(CompletionHandler handler) { m_onComplete = std::move(handler); }

protected:
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void start(MovementPtr movement, Looping looping);
    /// Answers false when a handler has stopped, restarted or removed the armature.
    bool reportDueEvents();
    void complete();

    std::string m_armature;
    MovementPtr m_movement;
    float m_time = 0;
    float m_speed = 1;
    std::size_t m_nextEvent = 0;
    int m_starts = 0;
    bool m_playing = false;
    bool m_loops = false;
    bool m_removesItself = false;
    EventHandler m_onFrameEvent;
    CompletionHandler m_onComplete;
};

} // namespace qen
