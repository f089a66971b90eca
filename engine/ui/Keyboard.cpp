/*
 * Appends the host's input to the end of a weakly held field, whose own end therefore also ends
 * the editing.
 */
#include "engine/ui/Keyboard.h"

#include "engine/ui/TextField.h"

namespace qen {

void Keyboard::insert(std::string_view text)
{
    // "ab\ncd" adds "ab" and closes; what follows the line feed is dropped.
    const auto lineFeed = text.find('\n');
    if (const auto field = m_field.lock())
        field->setText(field->text() + std::string(text.substr(0, lineFeed)));
    if (lineFeed != std::string_view::npos)
        close();
}

void Keyboard::deleteBackward()
{
    const auto field = m_field.lock();
    if (!field)
        return;
    std::string_view rest = field->text();
    // Ends up where the last character begins, so that a character of several bytes goes as a
    // whole.
    std::size_t kept = 0;
    for (; !rest.empty(); takeCharacter(rest))
        kept = field->text().size() - rest.size();
    field->setText(field->text().substr(0, kept));
}

void Keyboard::openFor(TextField& field)
{
    m_field = share(field);
    if (m_host)
        m_host(true);
}

void Keyboard::close()
{
    if (!isOpen())
        return;
    // Reset before the call, so that the host already finds isOpen() false.
    m_field.reset();
    if (m_host)
        m_host(false);
}

} // namespace qen
