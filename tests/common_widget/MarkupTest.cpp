/*
 * Checks coloured markup from parsing to layout: how marks split a text into segments, how those
 * wrap into a box, and how the pieces stand around the label's position. The layout is read back
 * from the label's children, whose heights tell the lines apart. Random bytes and a plain label
 * that takes over markup complete the round.
 */
#include "common_widget/MultiColoredTTF.h"
#include "tests/support/StageTest.h"

#include <random>

namespace qen {
namespace {

using Markup = StageTest;
using Texts = std::vector<std::string>;

// Pieces at exactly the same height make up one line and are joined in child order; the descending
// map puts the top line first. A line without pieces doesn't appear.
Texts linesOf(const MultiColoredTTF& label)
{
    std::map<float, std::string, std::greater<>> byHeight;
    for (const NodePtr& piece : label.children())
        byHeight[piece->position().y] += piece->shownText();
    Texts lines;
    for (const auto& [y, line] : byHeight)
        lines.push_back(line);
    return lines;
}

TEST_F(Markup, MarksColourAndBlinkTheSegmentsTheyOpen)
{
    // A blink mark counts only right after a colour mark, so the first one stays as text. The mark
    // with bad digits stays as text too, while the unfinished one at the end disappears.
    const auto segments = checkColorMark("a[*][#Ff8000][*]b[#][#zzzzzz]c[#00ff");
    ASSERT_EQ(segments.size(), 3U);
    EXPECT_EQ(segments[0].text, "a[*]");
    EXPECT_FALSE(segments[0].blinks);
    EXPECT_EQ(segments[1].text, "b");
    EXPECT_EQ(segments[1].color, (Color{255, 128, 0}));
    EXPECT_TRUE(segments[1].blinks);
    EXPECT_EQ(segments[2].text, "[#zzzzzz]c");
    EXPECT_FALSE(segments[2].color);
}

TEST_F(Markup, WrapsIntoItsBox)
{
    const std::pair<std::string, Texts> cases[]{
        {"", {}},
        {"abcdefghijk", {"abcdefghij", "k"}},
        {"ab\ncd\ref", {"ab", "cd", "ef"}},
        {"fire and ice", {"fire and", "ice"}},
        {"deal [#ff0000]little[#] hits", {"deal ", "little", "hits"}},
        {"WWW WWW", {"WWW", "WWW"}},
        {"一二三四五六😀", {"一二三四五", "六😀"}},
    };
    for (const auto& [text, lines] : cases) {
        const auto label = make<MultiColoredTTF>(text, 20, Size{text.starts_with("deal") ? 80.0F : 100.0F, 20});
        EXPECT_EQ(linesOf(*label), lines);
        // The first line takes 20 and each further one 26, so three lines make 72. The lower bound
        // of 0 lets an empty text keep one line's height, where it would otherwise come to -6.
        EXPECT_EQ(label->laidOutSize().height, 20 + 26 * std::max(std::ssize(lines) - 1, 0L)) << text;
    }
    // The box is narrower than any of these characters, yet each line must still take one, or
    // wrapping would never end.
    EXPECT_EQ(linesOf(*make<MultiColoredTTF>("音ab", 20, Size{5, 20})), (Texts{"音", "a", "b"}));
}

TEST_F(Markup, PiecesStandSideBySideAroundThePosition)
{
    const auto label = make<MultiColoredTTF>("abc[#ff0000]defgh", 20, Size{300, 60}, TextAlign::Center);
    const Rect first = label->children().at(0)->bounds();
    const Rect second = label->children().at(1)->bounds();
    EXPECT_NEAR(first.right(), second.x, 0.01);
    EXPECT_NEAR(first.x, -second.right(), 0.01);
    // The box of 60 is centred on the position, so its top is at 30 and the middle of the first
    // line of 20 is at 20.
    EXPECT_EQ(first.center().y, 20);
}

TEST_F(Markup, EndsOnAnyBytes)
{
    // Holds the characters of the marks, line breaks and pieces of UTF-8 sequences, so that broken
    // marks and cut-off characters meet in any order. The fixed seed repeats the same texts on
    // each run.
    const std::string_view bytes = "[[##]]*0f \n\xE9\x9F\xF0\xC3\xFF";
    std::minstd_rand dice(1);
    const auto label = m_scene->add<MultiColoredTTF>("", 20, Size{30, 20});
    for (int round = 0; round < 2000; ++round) {
        std::string text(dice() % 24, ' ');
        for (char& byte : text)
            byte = bytes[dice() % bytes.size()];
        label->setColoredString(text);
        ASSERT_LE(label->children().size(), text.size());
    }
}

TEST_F(Markup, ALayoutsLabelHoldsItsMarkupAsOneLabelOfLinesThatGrowsIt)
{
    const auto place = m_scene->add<Label>("old", TextStyle{.size = 20, .outline = 2});
    place->setBox({100, 0});
    place->setAlign(TextAlign::Left, VerticalAlign::Top);
    place->setColor(Color{56, 199, 255});
    showMarkup(*place, "fire and [#ff0000][*]ice");
    // Shown twice on purpose: the second call has to replace the first label, not add another
    // beside it.
    showMarkup(*place, "fire and [#ff0000][*]ice");

    EXPECT_EQ(place->text(), "");
    ASSERT_EQ(place->children().size(), 1U);
    const auto* lines = dynamic_cast<const MultiColoredTTF*>(place->children().front().get());
    ASSERT_NE(lines, nullptr);
    // A word is never cut in half: the line breaks at its last space.
    EXPECT_EQ(linesOf(*lines), (Texts{"fire and ", "ice"}));
    // The box was given a height of 0, so the place has to grow to the two lines it now holds.
    EXPECT_EQ(place->size().height, lines->laidOutSize().height);
    EXPECT_EQ(static_cast<const Label&>(*lines->children().front()).style().outline, 2);
    EXPECT_TRUE(lines->children().back()->hasActions());
}

} // namespace
} // namespace qen
