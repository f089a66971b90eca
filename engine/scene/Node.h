// An element of the scene graph: a place, a tint, children, and the actions, timers and touches that run while it is
// on stage. Any callback may remove any node, its own included.
#pragma once

#include "engine/action/Action.h"
#include "engine/input/Touch.h"
#include "engine/render/DrawState.h"
#include "engine/scene/Object.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qen {

class Node;
class Renderer;
struct Job;
using NodePtr = std::shared_ptr<Node>;

/// With cleanup a removed node's actions and timers end. Without, they wait until it is on stage again.
enum class Cleanup : bool { No, Yes };

constexpr int NoTag = -1;

class Node : public Object, public TouchListener {
public:
    // The tree. Children are drawn by z-order, those below 0 behind their parent, equals in the order added.

    /// A child that has a parent already leaves it first, without cleanup.
    void addChild(const NodePtr& child);
    void addChild(const NodePtr& child, int zOrder);
    void addChild(const NodePtr& child, int zOrder, int tag);
    /// Creates a child and adds it.
    template <typename T, typename... Args>
    std::shared_ptr<T> add(Args&&... args)
    {
        auto child = make<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);

    NodePtr parent() const { return m_parent.lock(); }
    const std::vector<NodePtr>& children() const { return m_children; }
    NodePtr childByTag(int tag) const;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    // Placement. The position is that of the anchor, in the parent's points from the parent's bottom-left corner.

    Vec2 position() const { return m_position; }
    void setPosition(Vec2 position) { m_position = position; }
    void setPosition(float x, float y) { m_position = {x, y}; }
    void setX(float x) { m_position.x = x; }
    void setY(float y) { m_position.y = y; }
    /// As a share of the size: (0, 0) is the bottom-left corner, (1, 1) the top-right.
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    /// Makes the position that of the bottom-left corner; the anchor stays the pivot of scale and rotation.
    void setPositionedByCorner(bool byCorner) { m_positionedByCorner = byCorner; }
    Size size() const { return m_size; }
    virtual void setSize(Size size) { m_size = size; }
    float scaleX() const { return m_scale.x; }
    float scaleY() const { return m_scale.y; }
    void setScale(float scale) { m_scale = {scale, scale}; }
    void setScale(float x, float y) { m_scale = {x, y}; }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees) { m_rotation = degrees; }

    /// From this node's points to its parent's.
    Transform transform() const;
    Transform worldTransform() const;
    Vec2 toWorld(Vec2 local) const;
    Vec2 toLocal(Vec2 world) const;
    /// The node's rectangle in its parent's points, and on the screen.
    Rect bounds() const;
    Rect worldBounds() const;
    /// Whether the screen point lies on the node and is not cut off by a clipping ancestor.
    bool isHit(Vec2 world) const;

    // Look. Children take on the colour, opacity and blending of their parent.

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    /// On stage, and visible together with all its ancestors.
    bool isShown() const;
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    /// From 0 to 255.
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity);
    void setBlend(BlendFunc blend) { m_blend = blend; }
    /// Whether the colour and opacity reach the children.
    void setCascading(bool cascading) { m_cascading = cascading; }
    bool isCascading() const { return m_cascading; }
    /// Whether drawing is cut off at the node's rectangle.
    bool isClipping() const { return m_clipping; }
    void setClipping(bool clipping) { m_clipping = clipping; }
    /// What a reader sees written on the node.
    virtual std::string shownText() const { return {}; }

    /// Draws the node and its children.
    virtual void visit(Renderer& renderer, const DrawState& inherited);

    // The stage.

    bool isOnStage() const { return m_onStage; }
    /// Grows with every exit, so a late callback can tell that the showing it belonged to is over.
    int timesLeftStage() const { return m_timesLeftStage; }
    /// Puts a node without a parent on stage or takes it off; the director does this with scenes.
    void enterStage();
    void exitStage();
    /// Ends the actions and timers of the node and of all below it.
    void cleanup();

    // Actions and timers. One started under a key replaces the one that ran under that key.

    void runAction(const Action& action, std::string key = {});
    void stopAction(std::string_view key);
    void stopAllActions();
    bool hasActions() const;

    void schedule(std::string key, float interval, std::function<void()> callback);
    void scheduleOnce(float delay, std::function<void()> callback);
    void scheduleOnce(std::string key, float delay, std::function<void()> callback);
    void scheduleEveryFrame(std::string key, std::function<void(float dt)> callback);
    void unschedule(std::string_view key);
    void unscheduleAll();
    /// Starts and stops the calls of update().
    void scheduleUpdate();
    void unscheduleUpdate();

    // Touches. A node registers as it enters the stage, before its children, which therefore hear first.

    virtual bool isTouchEnabled() const { return m_touchEnabled; }
    virtual void setTouchEnabled(bool enabled);
    int touchPriority() const { return m_touchPriority; }
    void setTouchPriority(int priority);
    TouchMode touchMode() const { return m_touchMode; }
    void setTouchMode(TouchMode mode);

protected:
    /// Called when the node and its children are on stage. An override need not call the one of Node.
    virtual void onEnter() {}
    /// Called when the node and its children have left the stage.
    virtual void onExit() {}
    virtual void update(float /*dt*/) {}
    /// Draws the node itself, in its own points.
    virtual void draw(Renderer&, const DrawState&) {}

private:
    void insertChild(const NodePtr& child);
    void startTimer(std::string key, std::function<bool(float dt)> step);
    void start(const std::shared_ptr<Job>& job);
    void stopJobs(const std::function<bool(const Job&)>& matches);
    void setOnStage(bool onStage);
    void registerForTouches();

    std::weak_ptr<Node> m_parent;
    std::vector<NodePtr> m_children;
    std::vector<std::shared_ptr<Job>> m_jobs;
    std::string m_name;
    int m_tag = NoTag;
    int m_zOrder = 0;

    Vec2 m_position{};
    Vec2 m_anchor{};
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    bool m_positionedByCorner = false;

    Color m_color;
    int m_opacity = Opaque;
    std::optional<BlendFunc> m_blend;
    bool m_visible = true;
    bool m_cascading = true;
    bool m_clipping = false;

    bool m_onStage = false;
    int m_timesLeftStage = 0;
    bool m_touchEnabled = false;
    int m_touchPriority = 0;
    TouchMode m_touchMode = TouchMode::Swallowing;
};

} // namespace qen
