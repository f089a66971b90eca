// A sprite that is a button with its own touch handling: only its painted pixels can be pressed, and a tap on it while
// it is disabled can be reported too.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollPane.h"

namespace qen {

class IrregularButton : public Sprite {
public:
    using Callback = std::function<void(IrregularButton&)>;

    IrregularButton(std::string normal, std::string pressed, std::string disabled);
    explicit IrregularButton(const std::string& picture) : IrregularButton(picture, picture, picture) {}
    void init() override;

    void addBtnEvent(Callback callback) { m_onClick = std::move(callback); }
    /// For taps while it is disabled; without one it lets those through.
    void addBtnDisableEvent(Callback callback) { m_onDisabledClick = std::move(callback); }
    void enableTouch();
    void disableTouch();
    void enableCheckAlpha(bool check) { m_checksAlpha = check; }
    void setIBTouchPriority(int priority) { setTouchPriority(priority); }

    bool takesTouchAt(Vec2 point) const override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

    /// The table that the button sits in, if any. Only a touch that also drags that table presses the button.
    std::weak_ptr<ScrollPane> m_tableGuard;

protected:
    void onExit() override;

private:
    bool isPressableAt(Vec2 point) const;
    bool isPaintedAt(Vec2 point) const;
    bool isTap(const Touch& touch) const;
    void wear(const std::string& picture);
    void wearRestingPicture() { wear(m_enabled ? m_normal : m_disabled); }

    std::string m_normal;
    std::string m_pressed;
    std::string m_disabled;
    Callback m_onClick;
    Callback m_onDisabledClick;
    bool m_enabled = true;
    bool m_checksAlpha = true;
    /// In the button's own points.
    Vec2 m_touchStart{};
};

} // namespace qen
