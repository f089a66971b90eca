/*
 * Centres an icon and a title as one group and chooses the button's appearance anew each time it
 * is drawn. Title, icon and size changes all end in placing the content again, so init() must have
 * created both children before any of them. The brightness and the press select a look; visit()
 * turns it into a scale, a tint and a title colour, and draw() into a picture.
 */
#include "engine/ui/Button.h"

#include "engine/io/Sound.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace qen {
namespace {

constexpr float PressedScale = 0.96F;
constexpr Color PressedTint{200, 200, 215};
constexpr Color GreyedTint{120, 120, 135};
constexpr float IconGap = 6;

} // namespace

void Button::init()
{
    setTouchEnabled(true);
    m_icon = add<ImageWidget>();
    m_icon->setAnchor({0.5F, 0.5F});
    m_icon->setFitting(true);
    m_title = add<Label>();
    m_title->setWrapping(false);
}

void Button::setTitle(std::string title)
{
    m_title->setText(std::move(title));
    placeContent();
}

void Button::setIcon(std::string_view picture, float size)
{
    m_icon->setPicture(picture);
    if (size > 0)
        m_icon->setSize({size, size});
    placeContent();
}

void Button::setPictures(std::string_view usual, std::string_view pressed)
{
    setPicture(usual);
    m_pressedLook.picture = &TextureCache::getInstance().picture(pressed);
}

void Button::setSize(Size size)
{
    Widget::setSize(size);
    placeContent();
}

void Button::setBright(bool bright)
{
    m_bright = bright;
}

void Button::setActive(bool active)
{
    setBright(active);
    setTouchEnabled(active);
}

void Button::placeContent()
{
    const float iconWidth = m_icon->picture().empty() ? 0 : m_icon->size().width;
    // The gap counts only when both icon and title are there; an icon alone reserves just its own
    // width.
    const float iconRoom = iconWidth > 0 && !m_title->text().empty() ? iconWidth + IconGap : iconWidth;
    m_title->setBox({std::max(size().width - 2 * m_padding - iconRoom, 0.0F), 0});

    const Vec2 middle = size().center() + Vec2(0, m_lift);
    // With an icon 20 wide and a title 50 wide, iconRoom is 26: the icon stands 28 left of the
    // middle and the title 13 right of it, which centres the 76 wide pair.
    m_icon->setPosition(middle.x - (iconRoom + m_title->textSize().width - iconWidth) / 2, middle.y);
    m_title->setPosition(middle.x + iconRoom / 2, middle.y);
}

const Button::Look& Button::look() const
{
    // Greyed comes before pressed, so a button that is held but not bright keeps its greyed look.
    if (!m_bright)
        return m_greyedLook;
    return isPressed() ? m_pressedLook : m_usualLook;
}

void Button::visit(Renderer& renderer, const DrawState& inherited)
{
    // The looks only change the drawing, so they never fight with a screen's own tint or scale action.
    DrawState state = inherited;
    if (isPressed()) {
        const Rect whole = bounds();
        // A width of 100 leaves a margin of 2 on both sides, so the button shrinks towards its
        // middle.
        const Vec2 margin = whole.size().asVector() * (1 - PressedScale) / 2.0F;
        state.transform *= mapping(
            whole, {whole.x + margin.x, whole.y + margin.y, whole.width * PressedScale, whole.height * PressedScale});
    }
    // The addresses are compared because a usual look without a picture must not be darkened.
    if (!look().picture && &look() != &m_usualLook)
        state.color = state.color * (m_bright ? PressedTint : GreyedTint);
    m_title->setColor(look().titleColor.value_or(m_usualLook.titleColor.value_or(White)));
    Widget::visit(renderer, state);
}

void Button::draw(Renderer& renderer, const DrawState& state)
{
    if (look().picture)
        renderer.drawPicture(*look().picture, pictureArea(), state);
    else
        Widget::draw(renderer, state);
}

void Button::onTapped()
{
    if (!m_sound.empty())
        Sound::playEffect(m_sound);
}

} // namespace qen
