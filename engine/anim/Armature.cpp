/*
 * Plays one movement at a time, taken from ArmatureCache. Both forms of play() end in start(),
 * which rewinds; update() then advances the time, reports the events passed and either loops or
 * completes. Handlers run in the middle of this and may restart, stop or remove the armature, so
 * the state is checked again after they return.
 */
#include "engine/anim/Armature.h"

namespace qen {

Armature::Armature(std::string_view armature) : m_armature(armature)
{
    setName(m_armature);
}

std::shared_ptr<Armature> Armature::playOn(Node& parent, std::string_view armature, std::string_view movement,
                                           Vec2 position, int zOrder)
{
    auto node = make<Armature>(armature);
    node->setPosition(position);
    node->play(movement);
    parent.addChild(node, zOrder);
    return node;
}

std::shared_ptr<Armature> Armature::playOnce(Node& parent, std::string_view armature, std::string_view movement,
                                             Vec2 position, int zOrder)
{
    auto node = playOn(parent, armature, movement, position, zOrder);
    // Set after playOn(), because start() overwrites m_loops.
    node->m_loops = false;
    node->m_removesItself = true;
    return node;
}

void Armature::play(std::string_view movement, Looping looping)
{
    start(ArmatureCache::getInstance().movement(m_armature, movement), looping);
}

void Armature::play(int index, Looping looping)
{
    start(ArmatureCache::getInstance().movement(m_armature, index), looping);
}

void Armature::start(MovementPtr movement, Looping looping)
{
    m_movement = std::move(movement);
    // A movement without length must not loop, or update() would subtract zero for ever.
    m_loops = m_movement->length > 0 && (looping == Looping::AsAuthored ? m_movement->loops : looping != Looping::Once);
    m_time = 0;
    m_nextEvent = 0;
    m_playing = true;
    // Lets reportDueEvents() notice a restart, even of the same movement.
    ++m_starts;
    scheduleUpdate();
}

void Armature::stop()
{
    m_playing = false;
    unscheduleUpdate();
}

void Armature::update(float dt)
{
    m_time += dt * m_speed;
    // With a length of 1, a step from 0.9 to 1.2 reports the last events, wraps to 0.2 and reports
    // the early ones in the same frame.
    while (reportDueEvents() && m_time >= m_movement->length) {
        if (!m_loops)
            return complete();
        m_time -= m_movement->length;
        m_nextEvent = 0;
    }
}

// Answers false when a handler has restarted, stopped or unstaged the armature; update() then
// leaves the time alone and does not complete.
bool Armature::reportDueEvents()
{
    // Copies, because a handler may replace the movement or itself.
    const MovementPtr movement = m_movement;
    const int starts = m_starts;
    while (m_nextEvent < movement->events.size() && movement->events[m_nextEvent].time <= m_time) {
        const FrameEvent& event = movement->events[m_nextEvent++];
        if (const EventHandler handler = m_onFrameEvent)
            handler(*this, event);
        if (starts != m_starts || !m_playing || !isOnStage())
            return false;
    }
    return true;
}

void Armature::complete()
{
    // Stopping comes first, so that a play() in the handler stays in force and also spares the
    // node from removal below.
    stop();
    if (const CompletionHandler handler = m_onComplete)
        handler(*this);
    if (m_removesItself && !m_playing)
        removeFromParent();
}

void Armature::draw(Renderer& renderer, const DrawState& state)
{
    // The time may have run past the end on completion; the limit holds the last pose.
    if (m_movement)
        m_movement->root.draw(renderer, state, White, std::min(m_time, m_movement->length));
}

} // namespace qen
