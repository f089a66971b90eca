// Turns the descriptions of the LayoutLibrary into nodes.
#pragma once

#include "engine/ui/Widget.h"

namespace qen {

class WidgetBuilder {
public:
    /// `room` is the size of the parent, of which lengths may be percentages.
    static NodePtr build(const WidgetSpec& spec, Size room);
    /// As build(); a label or another node that is no Widget comes in a panel.
    static WidgetPtr buildWidget(const WidgetSpec& spec, Size room);
    /// Makes `root` the panel that `spec` describes.
    static void buildRoot(Widget& root, const WidgetSpec& spec);

private:
    WidgetBuilder(const WidgetSpec& spec, Size room) : m_shared(spec), m_spec(*spec), m_room(room) {}

    NodePtr create() const;
    void setUpPanel(Widget& panel) const;
    void setUpWidget(Widget& widget) const;
    NodePtr createImage() const;
    NodePtr createButton() const;
    NodePtr createLabel() const;
    NodePtr createBar() const;
    NodePtr createField() const;
    NodePtr createScroll() const;

    void finish(Node& node) const;
    void place(Node& node) const;
    void addChildren(Node& node) const;

    std::optional<Size> givenSize() const;
    std::string text() const;
    void styleText(Label& label) const;

    const WidgetSpec& m_shared;
    JsonView m_spec;
    Size m_room;
};

} // namespace qen
