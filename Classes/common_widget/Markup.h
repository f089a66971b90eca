// Texts with colour marks: "[#ff0000]" starts a colour, "[#]" returns to the label's own, and a segment that opens
// with "[*]" blinks.
#pragma once

#include "engine/scene/Label.h"

namespace qen {

struct MarkupSegment {
    std::string text;
    /// None for the label's own.
    std::optional<Color> color;
    bool blinks = false;
};

/// Cuts a text at its colour marks. A mark that the end of the text cuts off is dropped.
std::vector<MarkupSegment> checkColorMark(std::string_view text);

/// Gives a label the segments as its spans; those that blink keep blinking until the label has another text.
void showSegments(Label& label, std::span<const MarkupSegment> segments);

} // namespace qen
