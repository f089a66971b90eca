// A picture with a title and an icon that shows when it is pressed or greyed, and clicks when it is tapped.
#pragma once

#include "engine/ui/Widget.h"

namespace qen {

class Button : public Widget {
public:
    /// How the button differs in a state. Without a picture of its own the usual one is darkened.
    struct Look {
        const Picture* picture = nullptr;
        std::optional<Color> titleColor;
    };

    void init() override;

    void setTitle(std::string title);
    /// Stands left of the title, or alone in the middle. A size of 0 is the picture's own.
    void setIcon(std::string_view picture, float size = 0);
    /// The usual and the pressed picture.
    void setPictures(std::string_view usual, std::string_view pressed);
    void setSize(Size size) override;
    std::string shownText() const override { return m_title->text(); }

    /// A button that is not bright wears its greyed look, which for a tab is that of the chosen one.
    void setBright(bool bright);
    /// Bright and touchable, or neither.
    void setActive(bool active);

    void visit(Renderer& renderer, const DrawState& inherited) override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void onTapped() override;

private:
    friend class WidgetBuilder;

    const Look& look() const;
    void placeContent();

    std::shared_ptr<Label> m_title;
    std::shared_ptr<ImageWidget> m_icon;
    Look m_usualLook;
    Look m_pressedLook;
    Look m_greyedLook;
    std::string m_sound;
    /// How far the title keeps from the sides, and how far it stands above the middle.
    float m_padding = 0;
    float m_lift = 0;
    bool m_bright = true;
};

} // namespace qen
