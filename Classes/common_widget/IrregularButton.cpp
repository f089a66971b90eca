/*
 * Handles a press in three steps: the touch must hit the button and a painted pixel, the guarding
 * table must start dragging if there is one, and the release must count as a tap. The picture
 * follows the state throughout, and the release chooses between the normal and the disabled
 * callback.
 */
#include "common_widget/IrregularButton.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/io/Log.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

namespace qen {
namespace {

constexpr int DefaultPriority = 1;

bool isWithinSlop(Vec2 travel)
{
    // Fractions are cut off, so a move of less than one point beyond a whole-numbered TapSlop
    // still passes.
    return std::trunc(std::max(std::abs(travel.x), std::abs(travel.y))) <= TapSlop;
}

} // namespace

IrregularButton::IrregularButton(std::string normal, std::string pressed, std::string disabled)
    : Sprite(normal), m_normal(std::move(normal)), m_pressed(std::move(pressed)), m_disabled(std::move(disabled))
{
}

void IrregularButton::init()
{
    setTouchPriority(DefaultPriority);
    setTouchEnabled(true);
}

void IrregularButton::enableTouch()
{
    m_enabled = true;
    wearRestingPicture();
}

void IrregularButton::disableTouch()
{
    m_enabled = false;
    wearRestingPicture();
}

bool IrregularButton::takesTouchAt(Vec2 point) const
{
    return isPressableAt(point) && isPaintedAt(point);
}

bool IrregularButton::onTouchBegan(const Touch& touch)
{
    if (!isPressableAt(touch.position))
        return false;
    if (!isPaintedAt(touch.position)) {
        Log::info("this alpha is 0");
        return false;
    }
    // A button that hears before its table would swallow the drag, so it hands the touch over itself.
    if (const auto table = m_tableGuard.lock()) {
        // The table gets the touch first. If it does not start dragging, the button refuses the
        // touch as well.
        TouchDispatcher::getInstance().offer(*table, touch);
        if (!table->isDragging())
            return false;
    }

    m_touchStart = toLocal(touch.position);
    if (m_enabled)
        wear(m_pressed);
    return true;
}

void IrregularButton::onTouchEnded(const Touch& touch)
{
    // Holds the button and its ancestors, since the callback may remove them from the scene.
    const auto alive = lineageOf(*this);
    // A copy, so that the callback may replace itself while it runs. An enabled button without a
    // click callback falls back to the one for disabled taps.
    const Callback callback = m_enabled && m_onClick ? m_onClick : m_onDisabledClick;
    const bool tapped = isTap(touch);
    // Before the callback, so that a picture the callback sets is not overwritten.
    wearRestingPicture();
    if (tapped && callback)
        callback(*this);
}

void IrregularButton::onExit()
{
    wearRestingPicture();
}

bool IrregularButton::isPressableAt(Vec2 point) const
{
    const auto table = m_tableGuard.lock();
    return (m_enabled || m_onDisabledClick) && isHit(point) && isShown() && (!table || table->takesTouchAt(point));
}

bool IrregularButton::isPaintedAt(Vec2 point) const
{
    if (!m_checksAlpha)
        return true;
    // A fresh copy at the picture's natural size is rendered, so neither stretching nor the
    // pressed state's parent transforms matter. This happens at each check.
    const auto copy = make<Sprite>(picture().name);
    copy->setPosition(Rect::of(copy->size()).center());
    const Image image = renderToImage(*copy, copy->size());
    if (image.empty())
        return false;
    const Vec2 share = toLocal(point) / size().asVector();
    const auto pixelOf = [](float part, int pixels) {
        return std::clamp(static_cast<int>(part * static_cast<float>(pixels)), 0, pixels - 1);
    };
    // The touch is turned into a share of the button's size: 50 points into a width of 200 is
    // 0.25, or pixel 25 of a 100-pixel image. Image rows count from the top, hence 1 - y, and the
    // clamp keeps a share of 1 on the last pixel.
    return image.at(pixelOf(share.x, image.width), pixelOf(1 - share.y, image.height)).a > 0;
}

bool IrregularButton::isTap(const Touch& touch) const
{
    // On a pager the button travels with the finger, so that only the screen shows the drag.
    const Vec2 end = toLocal(touch.position);
    return isWithinSlop(end - m_touchStart) && isWithinSlop(touch.position - touch.start) &&
           Rect::of(size()).contains(end);
}

void IrregularButton::wear(const std::string& name)
{
    // A size that differs from the picture's own was set from outside and has to survive the
    // change of picture.
    const std::optional<Size> stretched = size() != picture().size ? std::optional(size()) : std::nullopt;
    setPicture(name);
    if (stretched)
        setSize(*stretched);
}

} // namespace qen
