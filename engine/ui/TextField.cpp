/*
 * Shows one line of text with two labels, one for the text and one for the placeholder that stands
 * in while the text is empty. init() makes both, so it has to run before the methods that touch
 * them. Changes of the text go through setText(), which updates both labels. The keyboard is
 * shared, so the field checks that it is open for this field before closing it or drawing the
 * caret.
 */
#include "engine/ui/TextField.h"

#include "engine/io/Clock.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Keyboard.h"

#include <cmath>

namespace qen {
namespace {

constexpr int PlaceholderOpacity = 110;
constexpr float CaretWidth = 2;
constexpr double CaretPeriod = 1;
constexpr char32_t BrokenCharacter = 0xFFFD;

// Counts just the characters it keeps, so dropped ones use up no room: a, tab, b, c cut to 2 gives
// "ab".
std::string printableStart(std::string_view text, int maxLength)
{
    std::string kept;
    for (int length = 0; !text.empty() && (maxLength == 0 || length < maxLength);) {
        const char* first = text.data();
        const char32_t character = takeCharacter(text);
        if (character >= ' ' && character != BrokenCharacter) {
            kept.append(first, text.data());
            ++length;
        }
    }
    return kept;
}

} // namespace

void TextField::init()
{
    setTouchEnabled(true);
    m_placeholder = add<Label>();
    m_placeholder->setOpacity(PlaceholderOpacity);
    m_label = add<Label>();
}

void TextField::setText(std::string_view text)
{
    // The filter runs first, on the text as given, so what it returns is still cleaned and cut.
    m_text = printableStart(m_filter ? m_filter(std::string(text)) : std::string(text), m_maxLength);
    m_label->setText(m_text);
    m_placeholder->setVisible(m_text.empty());
}

void TextField::setPlaceholder(std::string text)
{
    m_placeholder->setText(std::move(text));
}

void TextField::setSize(Size size)
{
    Widget::setSize(size);
    for (const auto& label : {m_label, m_placeholder}) {
        label->setWrapping(false);
        label->setAlign(TextAlign::Left);
        label->setBox({size.width - 2 * m_padding, 0});
        label->setPosition(size.center());
    }
}

void TextField::openKeyboard()
{
    Keyboard::getInstance().openFor(*this);
}

void TextField::closeKeyboard()
{
    if (Keyboard::getInstance().isOpenFor(*this))
        Keyboard::getInstance().close();
}

void TextField::onExit()
{
    Widget::onExit();
    closeKeyboard();
}

void TextField::draw(Renderer& renderer, const DrawState& state)
{
    Widget::draw(renderer, state);
    if (!Keyboard::getInstance().isOpenFor(*this) ||
        std::fmod(Clock::monotonicSeconds(), CaretPeriod) > CaretPeriod / 2)
        return;
    const float height = m_label->style().size;
    // After text the caret stands 2 units past the end; in an empty field it stands 4 units left
    // of the padding, clear of the placeholder.
    const float x = m_padding + (m_text.empty() ? -2 * CaretWidth : m_label->textSize().width + CaretWidth);
    renderer.fill({x, (size().height - height) / 2, CaretWidth, height}, state);
}

} // namespace qen
