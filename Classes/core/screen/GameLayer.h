// The bases of every screen. A screen is created once and shown many times: each showing is setEnterArg(), onEnter(),
// perhaps pop-ups over it, and onExit().
#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Value.h"

namespace qen {

/// What the result arrays of pop-ups start with.
enum PopResult {
    PopResultTips = 101,
    /// Second element: closed without an action.
    PopResultClosed = 200,
    PopResultShop = 220,
};

class GameLayer : public ColorLayer {
public:
    using ColorLayer::ColorLayer;

    virtual void setEnterArg(const Value& argument) { m_enterArg = argument; }
    /// A pop-up or overlay of that name was opened over this screen.
    virtual void onPopUp(const std::string& /*name*/) {}
    /// The pop-up or overlay over this screen closed. The result is null after a toast and after every request.
    virtual void onPopBack(const Value& /*result*/) {}
    /// The application left the foreground, or came back. Only the running scene's own screen is told.
    virtual void onPause() {}
    virtual void onResume() {}

protected:
    const Value& enterArg() const { return m_enterArg; }

private:
    Value m_enterArg;
};

/// A modal pop-up: it dims what is below and takes every touch that its own widgets leave.
class PopLayer : public GameLayer {
public:
    static constexpr int DimOpacity = 185;

    PopLayer();

    /// Closes this pop-up, if it is open, and hands the result to the screen below.
    virtual void close(const Value& result = {});

    bool onTouchBegan(const Touch&) override { return true; }
    bool takesTouchAt(Vec2) const override { return true; }
};

/// An information pop-up, which builds its interface under content() on every showing.
/// An override of init() or onExit() calls the one here.
class Tips : public PopLayer {
public:
    static constexpr int DimOpacity = 230;

    void init() override;

protected:
    void onExit() override;
    Node& content() const { return *m_content; }

private:
    NodePtr m_content;
};

} // namespace qen
