// One line of text that the player types. A tap opens the keyboard; Enter or leaving the stage closes it.
#pragma once

#include "engine/ui/Widget.h"

namespace qen {

class TextField : public Widget {
public:
    using Filter = std::function<std::string(std::string text)>;

    void init() override;

    const std::string& text() const { return m_text; }
    /// Drops control characters and broken bytes, applies the filter and cuts the text to the maximum length.
    void setText(std::string_view text);
    /// In characters; 0 is no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    /// Rewrites the whole text after every change.
    void setFilter(Filter filter) { m_filter = std::move(filter); }
    void setPlaceholder(std::string text);
    void setSize(Size size) override;
    std::string shownText() const override { return m_text; }

    void openKeyboard();
    void closeKeyboard();

protected:
    void onExit() override;
    void onTapped() override { openKeyboard(); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    friend class WidgetBuilder;

    std::shared_ptr<Label> m_label;
    std::shared_ptr<Label> m_placeholder;
    std::string m_text;
    Filter m_filter;
    int m_maxLength = 0;
    float m_padding = 0;
};

} // namespace qen
