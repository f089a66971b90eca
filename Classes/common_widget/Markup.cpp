/*
 * Turns marked-up text into segments and segments into label spans. Parsing walks the text from
 * front to back and opens a new segment at each colour mark, then looks for the blink mark at the
 * start of each segment. Blinking is one endless action per label that changes the opacity of the
 * spans it was given.
 */
#include "common_widget/Markup.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace qen {
namespace {

constexpr std::string_view MarkOpening = "[#";
constexpr std::string_view OwnColorMark = "[#]";
constexpr std::string_view BlinkMark = "[*]";
constexpr std::size_t ColorDigits = 6;
constexpr std::size_t ColorMarkLength = MarkOpening.size() + ColorDigits + 1;

constexpr auto BlinkKey = "blink";
constexpr float BlinkPeriod = 1;
constexpr float BlinkOpacity = 100;

/// Whether the text starts with a colour mark, or with as much of one as its length allows.
bool opensColorMark(std::string_view text)
{
    // "[#ff" passes as the beginning of a mark, while "[#xy" fails on its digits and stays
    // ordinary text. The prefix test comes first because substr needs at least two characters.
    return text.starts_with(MarkOpening) &&
           std::ranges::all_of(text.substr(MarkOpening.size(), ColorDigits),
                               [](unsigned char digit) { return std::isxdigit(digit) != 0; }) &&
           (text.size() < ColorMarkLength || text[ColorMarkLength - 1] == ']');
}

Action blinkSpans(std::vector<std::size_t> spans, std::string text)
{
    return forever(tween(BlinkPeriod, [spans = std::move(spans), text = std::move(text)](Node& node) {
        return [&label = static_cast<Label&>(node), spans, text](float progress) {
            // A plain text set since then has other spans.
            if (label.text() != text || label.spanCount() <= spans.back())
                return;
            // At progress 0 and 1 the span is opaque and at 0.5 it is down to 100, so the loop has
            // no jump.
            for (const std::size_t span : spans)
                label.setSpanOpacity(span,
                                     static_cast<int>(std::lerp(BlinkOpacity, Opaque, std::abs(1 - 2 * progress))));
        };
    }));
}

} // namespace

std::vector<MarkupSegment> checkColorMark(std::string_view text)
{
    // One segment exists from the start, so back() is valid for text before the first mark. It
    // stays empty when the text opens with a mark.
    std::vector<MarkupSegment> segments(1);
    while (!text.empty()) {
        if (text.starts_with(OwnColorMark)) {
            segments.emplace_back();
            text.remove_prefix(OwnColorMark.size());
        } else if (!opensColorMark(text)) {
            // Moves single bytes. The bytes of a multi-byte character land in the same segment one
            // after another and so stay together.
            segments.back().text += text.front();
            text.remove_prefix(1);
        } else if (text.size() >= ColorMarkLength) {
            const std::string digits(text.substr(MarkOpening.size(), ColorDigits));
            segments.push_back({.color = Color::hex(std::stoul(digits, nullptr, 16))});
            text.remove_prefix(ColorMarkLength);
        } else {
            // Reached only when fewer than nine bytes are left and all of them fit the beginning
            // of a mark.
            break;
        }
    }
    for (MarkupSegment& segment : segments) {
        segment.blinks = segment.text.starts_with(BlinkMark);
        if (segment.blinks)
            segment.text.erase(0, BlinkMark.size());
    }
    return segments;
}

void showSegments(Label& label, std::span<const MarkupSegment> segments)
{
    std::vector<TextSpan> spans;
    std::vector<std::size_t> blinking;
    for (const MarkupSegment& segment : segments) {
        if (segment.blinks)
            blinking.push_back(spans.size());
        spans.push_back({segment.text, segment.color});
    }
    label.setSpans(std::move(spans));
    // The old action refers to span numbers of the old text, so it goes even if nothing in the new
    // text blinks.
    label.stopAction(BlinkKey);
    if (!blinking.empty())
        label.runAction(blinkSpans(std::move(blinking), label.text()), BlinkKey);
}

} // namespace qen
