// Joins the text field that is being edited to the host's keyboard.
#pragma once

#include "engine/io/Singleton.h"

#include <functional>
#include <memory>
#include <string_view>

namespace qen {

class TextField;

class Keyboard : public Singleton<Keyboard> {
public:
    // For the host.

    /// Is told when to start and stop sending text.
    void setHost(std::function<void(bool open)> host) { m_host = std::move(host); }
    /// UTF-8. A line feed ends the editing.
    void insert(std::string_view text);
    void deleteBackward();
    bool isOpen() const { return !m_field.expired(); }
    void close();

    // For the fields.

    void openFor(TextField& field);
    bool isOpenFor(const TextField& field) const { return m_field.lock().get() == &field; }

private:
    std::function<void(bool open)> m_host;
    std::weak_ptr<TextField> m_field;
};

} // namespace qen
