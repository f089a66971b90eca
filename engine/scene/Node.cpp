/*
 * Keeps the scene tree and runs what belongs to its nodes. Drawing and stage changes pass from
 * parent to children, coordinates are worked out up through the parents, and a node owns its
 * children but holds its parent only weakly. Actions and timers both become jobs, which the node
 * lists and hands to the scheduler; leaving the stage pauses them. Since onEnter() and onExit()
 * may change the tree, the stage methods hold the node itself and walk copies of the child list.
 */
#include "engine/scene/Node.h"

#include "engine/action/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qen {
namespace {

// An ordinary timer key: another timer started under it replaces the calls of update(), and
// unscheduleAll() ends them too.
constexpr auto UpdateKey = "update";
/// Sixty frames of a sixtieth of a second should make a second, whatever the rounding.
constexpr double TimeSlack = 1e-5;

} // namespace

void Node::addChild(const NodePtr& child)
{
    addChild(child, child->m_zOrder);
}

void Node::addChild(const NodePtr& child, int zOrder)
{
    addChild(child, zOrder, child->m_tag);
}

void Node::addChild(const NodePtr& child, int zOrder, int tag)
{
    const NodePtr added = share(*child); // `child` may be an element of the list that it is about to leave.
    // Also needed when the node is already a child of this one, so that it moves to its new place
    // and is not listed twice.
    added->removeFromParent(Cleanup::No);
    added->m_parent = share(*this);
    added->m_zOrder = zOrder;
    added->m_tag = tag;
    insertChild(added);
    if (m_onStage)
        added->enterStage();
}

void Node::insertChild(const NodePtr& child)
{
    // Lands after the last child of an equal or lower z-order: among 0, 0, 5 a new 0 goes to index
    // 2. Both this search and visit() need the list sorted.
    m_children.insert(std::ranges::upper_bound(m_children, child->m_zOrder, {}, &Node::m_zOrder), child);
}

void Node::removeFromParent(Cleanup cleanup)
{
    const NodePtr oldParent = parent();
    if (!oldParent)
        return;
    // The parent's list may hold the last reference, so without this the erase could destroy the
    // node in the middle of the method.
    const NodePtr self = share(*this);
    std::erase(oldParent->m_children, self);
    m_parent.reset();
    // By now the node is out of the tree, so its onExit() finds no parent.
    exitStage();
    if (cleanup == Cleanup::Yes)
        this->cleanup();
}

void Node::removeChildByTag(int tag, Cleanup cleanup)
{
    if (const NodePtr child = childByTag(tag))
        child->removeFromParent(cleanup);
}

void Node::removeAllChildren(Cleanup cleanup)
{
    // Walks a copy, as each removal erases from m_children.
    for (const NodePtr& child : std::vector(m_children))
        child->removeFromParent(cleanup);
}

NodePtr Node::childByTag(int tag) const
{
    // Of several children with the same tag the first in drawing order is found; NoTag finds the
    // first untagged one.
    const auto found = std::ranges::find(m_children, tag, &Node::m_tag);
    return found == m_children.end() ? nullptr : *found;
}

void Node::setZOrder(int zOrder)
{
    m_zOrder = zOrder;
    if (const NodePtr owner = parent()) {
        // Even with an unchanged z-order the node moves behind its equals in the list and is then
        // drawn after them. It stays on stage throughout.
        const NodePtr self = share(*this);
        std::erase(owner->m_children, self);
        owner->insertChild(self);
    }
}

Transform Node::transform() const
{
    const float angle = glm::radians(m_rotation);
    // The direction of the node's x axis. A rotation of 90 gives (0, -1), pointing down, and a y
    // axis of (1, 0), which is a clockwise turn.
    const Vec2 turn = m_rotation == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), -std::sin(angle));
    const Vec2 xAxis = turn * m_scale.x;
    const Vec2 yAxis = Vec2(-turn.y, turn.x) * m_scale.y;
    const Vec2 pivot = m_anchor * m_size.asVector();
    // Where the local point (0, 0) lands. Position (100, 50), size 40 by 20, a middle anchor and
    // scale 2 give (100 - 40, 50 - 20) = (60, 30). Positioned by corner, the pivot (20, 10) is
    // added, which gives (80, 40).
    const Vec2 origin = m_position + (m_positionedByCorner ? pivot : Vec2(0)) - xAxis * pivot.x - yAxis * pivot.y;
    return {xAxis.x, xAxis.y, 0, yAxis.x, yAxis.y, 0, origin.x, origin.y, 1};
}

Transform Node::worldTransform() const
{
    const NodePtr owner = parent();
    return owner ? owner->worldTransform() * transform() : transform();
}

Vec2 Node::toWorld(Vec2 local) const
{
    return transformed(worldTransform(), local);
}

Vec2 Node::toLocal(Vec2 world) const
{
    // Needs a scale other than 0 on both axes, here and in the ancestors, since the matrix has no
    // inverse otherwise.
    return transformed(glm::inverse(worldTransform()), world);
}

Rect Node::bounds() const
{
    return transformed(transform(), Rect::of(m_size));
}

Rect Node::worldBounds() const
{
    return transformed(worldTransform(), Rect::of(m_size));
}

bool Node::isHit(Vec2 world) const
{
    for (NodePtr above = parent(); above; above = above->parent())
        if (above->m_clipping && !above->worldBounds().contains(world))
            return false;
    // Tested in the node's own points, so a rotated node is hit on its turned rectangle.
    // Visibility and opacity play no part.
    return Rect::of(m_size).contains(toLocal(world));
}

bool Node::isShown() const
{
    const NodePtr owner = parent();
    return m_onStage && m_visible && (!owner || owner->isShown());
}

void Node::setOpacity(int opacity)
{
    m_opacity = std::clamp(opacity, 0, Opaque);
}

void Node::visit(Renderer& renderer, const DrawState& inherited)
{
    // With cascading, opacity 0 hides everything below as well. Without it the children may still
    // show, so the visit goes on.
    if (!m_visible || (m_opacity == 0 && m_cascading))
        return;
    const DrawState own{inherited.transform * transform(), inherited.color * m_color,
                        inherited.alpha * static_cast<float>(m_opacity) / Opaque, m_blend.value_or(inherited.blend)};
    // Without cascading the children still take the transform and blending of this node, but the
    // colour and alpha of what lies above it.
    const DrawState below = m_cascading ? own : DrawState{own.transform, inherited.color, inherited.alpha, own.blend};

    const Rect outerClip = renderer.clip();
    // A nested clip can only narrow the outer one, which is put back at the end for the siblings
    // drawn next.
    if (m_clipping)
        renderer.setClip(outerClip.intersection(transformed(own.transform, Rect::of(m_size))));

    // This walks the live list, so nothing called while drawing may add, remove or reorder
    // children.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(renderer, below);
    if (m_opacity > 0)
        draw(renderer, own);
    for (; child != m_children.end(); ++child)
        (*child)->visit(renderer, below);

    renderer.setClip(outerClip);
}

void Node::enterStage()
{
    if (m_onStage)
        return;
    const NodePtr self = share(*this);
    setOnStage(true);
    // Any child's onEnter() may take this node off stage or move a sibling elsewhere, so both are
    // checked again before each step.
    for (const NodePtr& child : std::vector(m_children))
        if (m_onStage && child->parent() == self)
            child->enterStage();
    if (m_onStage)
        onEnter();
}

void Node::exitStage()
{
    if (!m_onStage)
        return;
    const NodePtr self = share(*this);
    // Counted and flagged before any onExit() runs, so callbacks see the new number and a nested
    // exitStage() returns at once.
    ++m_timesLeftStage;
    setOnStage(false);
    for (const NodePtr& child : std::vector(m_children))
        if (child->parent() == self)
            child->exitStage();
    onExit();
}

void Node::setOnStage(bool onStage)
{
    m_onStage = onStage;
    for (const auto& job : m_jobs)
        job->paused = !onStage;
    if (m_touchEnabled)
        registerForTouches();
}

void Node::cleanup()
{
    stopJobs([](const Job&) { return true; });
    for (const NodePtr& child : m_children)
        child->cleanup();
}

void Node::runAction(const Action& action, std::string key)
{
    const auto job = std::make_shared<Job>(Job{weak_from_this(), nullptr, Job::Kind::Action, std::move(key)});
    // The job exists before its step because the action is started with the job's own stopped
    // flag. The last step seeks exactly to the end: with a duration of 1 and 0.9 passed, a dt of
    // 0.2 seeks to 1, not 1.1, and returns false.
    job->step = [seek = action.start({*this, job->stopped}), end = action.duration(), now = 0.0](float dt) mutable {
        now += dt;
        const bool goesOn = now < end - TimeSlack;
        seek(goesOn ? now : end);
        return goesOn;
    };
    start(job);
}

void Node::stopAction(std::string_view key)
{
    stopJobs([key](const Job& job) { return job.kind == Job::Kind::Action && job.key == key; });
}

void Node::stopAllActions()
{
    stopJobs([](const Job& job) { return job.kind == Job::Kind::Action; });
}

bool Node::hasActions() const
{
    return std::ranges::any_of(m_jobs, [](const auto& job) { return job->kind == Job::Kind::Action && !job->stopped; });
}

void Node::schedule(std::string key, float interval, std::function<void()> callback)
{
    startTimer(std::move(key), [interval, callback = std::move(callback), waited = 0.0](float dt) mutable {
        waited += dt;
        if (waited >= interval - TimeSlack) {
            // Carries the excess over to keep the rate: at interval 1, a wait of 1.25 leaves 0.25.
            // The carry is capped at one interval, so a frame of 3.5 seconds brings one call now
            // and one in the next frame, not a burst.
            waited = std::min<double>(waited - interval, interval);
            callback();
        }
        return true;
    });
}

void Node::scheduleOnce(float delay, std::function<void()> callback)
{
    scheduleOnce({}, delay, std::move(callback));
}

void Node::scheduleOnce(std::string key, float delay, std::function<void()> callback)
{
    startTimer(std::move(key), [callback = std::move(callback), left = double{delay}](float dt) mutable {
        left -= dt;
        if (left <= TimeSlack)
            callback();
        return left > TimeSlack;
    });
}

void Node::scheduleEveryFrame(std::string key, std::function<void(float dt)> callback)
{
    startTimer(std::move(key), [callback = std::move(callback)](float dt) {
        callback(dt);
        return true;
    });
}

void Node::unschedule(std::string_view key)
{
    stopJobs([key](const Job& job) { return job.kind == Job::Kind::Timer && job.key == key; });
}

void Node::unscheduleAll()
{
    stopJobs([](const Job& job) { return job.kind == Job::Kind::Timer; });
}

void Node::scheduleUpdate()
{
    scheduleEveryFrame(UpdateKey, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    unschedule(UpdateKey);
}

void Node::startTimer(std::string key, std::function<bool(float dt)> step)
{
    start(std::make_shared<Job>(Job{weak_from_this(), std::move(step), Job::Kind::Timer, std::move(key)}));
}

void Node::start(const std::shared_ptr<Job>& job)
{
    // Replaces only a job of the same kind and key. An action and a timer may share a key, and
    // jobs with an empty key run side by side.
    stopJobs([&](const Job& other) { return !job->key.empty() && other.kind == job->kind && other.key == job->key; });
    // A job started off stage waits until setOnStage() lets it run.
    job->paused = !m_onStage;
    m_jobs.push_back(job);
    Scheduler::getInstance().add(job);
}

void Node::stopJobs(const std::function<bool(const Job&)>& matches)
{
    // The assignment is intended: a match is flagged as well as erased, because the scheduler was
    // given the same job and erasing it here would not tell anyone else. Jobs stopped earlier are
    // swept out along the way.
    std::erase_if(m_jobs, [&](const auto& job) { return job->stopped = job->stopped || matches(*job); });
}

void Node::setTouchEnabled(bool enabled)
{
    if (std::exchange(m_touchEnabled, enabled) != enabled)
        registerForTouches();
}

void Node::setTouchPriority(int priority)
{
    if (std::exchange(m_touchPriority, priority) != priority)
        registerForTouches();
}

void Node::setTouchMode(TouchMode mode)
{
    if (std::exchange(m_touchMode, mode) != mode)
        registerForTouches();
}

// Brings the dispatcher in line with the current fields. Off stage a new priority or mode
// registers nothing; it takes effect when the node enters.
void Node::registerForTouches()
{
    if (m_touchEnabled && m_onStage)
        TouchDispatcher::getInstance().add(share(*this), m_touchPriority, m_touchMode);
    else
        TouchDispatcher::getInstance().remove(*this);
}

} // namespace qen
