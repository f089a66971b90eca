/*
 * Checks the way from written music to a playable chart. Short ABC tunes are arranged for a small
 * band and compared note by note, then faulty ones must be refused with a message that tells where
 * they are wrong. The last test calls the choice of lanes directly with made-up melodies.
 */
#include "tools/bake/sound/Arrangement.h"
#include "tools/bake/sound/Charter.h"
#include "tools/bake/sound/Fingering.h"

#include <gmock/gmock.h>

namespace qen::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The sections share one header: four quarters to a bar, and D major. The form names the sections
// to play in order, with an optional shift as in "A+2".
Arrangement arranged(const std::string& sections, const std::string& form)
{
    Json::Value entry =
        *parseJson(R"({"band": {"tune": {}, "chords": {}, "harp": {"figure": true}, "drums": {"kit": 0}}})");
    entry["form"] = form;
    return arrange("X:1\nM:4/4\nL:1/4\nQ:1/4=120\nK:D\n" + sections, entry);
}

/// Each note as its beat and its key.
std::vector<std::pair<int, int>> notesOf(const Arrangement& piece, std::string_view player)
{
    std::vector<std::pair<int, int>> notes;
    // Only the whole beat is kept, so a note between two beats counts for the earlier one.
    for (const Note& note : piece.player(player).notes)
        notes.emplace_back(note.start / Beat, note.key);
    return notes;
}

TEST(Score, RepeatsShortVoicesFollowsChordsAndTransposesAllButTheDrums)
{
    // Section A is two bars, or 8 beats, and the form plays it twice, the second time two
    // semitones up: the tune's 66 at beat 0 returns as 68 at beat 8. The one-bar voices repeat to
    // fill the section. The harp's letters pick notes of the chord: D and E give 66 and 69 over D
    // F A, but 67 and 76 over E G, where the third choice is the lowest note an octave up.
    const Arrangement piece = arranged("P:A\nV:tune % the key signature makes it F sharp\nF4|z3 d|\n"
                                       "V:chords\n[DFA]4|[EG]4|\nV:harp\nD2 E2|\nV:drums\nz2 F2|\n",
                                       "A A+2");
    using P = std::pair<int, int>;
    EXPECT_EQ(piece.length, 16 * Beat);
    EXPECT_THAT(notesOf(piece, "tune"), ElementsAre(P{0, 66}, P{7, 74}, P{8, 68}, P{15, 76}));
    EXPECT_THAT(notesOf(piece, "harp"),
                ElementsAre(P{0, 66}, P{2, 69}, P{4, 67}, P{6, 76}, P{8, 68}, P{10, 71}, P{12, 69}, P{14, 78}));
    EXPECT_THAT(notesOf(piece, "drums"),
                ElementsAre(P{2, ClosedHat}, P{6, ClosedHat}, P{10, ClosedHat}, P{14, ClosedHat}));
}

TEST(Score, SaysWhereItIsWrong)
{
    // Sections, form and part of the message. In the third row, three bars of tune cannot be
    // filled by a drum pattern of two.
    const std::array<const char*, 3> faults[] = {
        {"P:A\nV:tune\nC4|C5|C3|\n", "A", "P:A: V:tune: Warning"},
        {"P:A\nV:tune\nC3|\n", "A", "P:A: V:tune is not a whole number of bars"},
        {"P:A\nV:tune\nZ3|\nV:drums\nC4|D4|\n", "A", "V:drums does not repeat evenly"},
        {"P:A\nV:tuba\nC4|\n", "A", "no \"tuba\""},
        {"P:A\nV:tune\nC4|\n", "A B", "no section for \"B\""},
        {"P:A\nV:tune\nCDEF|Z4|C4|\n", "A", "bar 1 leaves too little time for the turns"},
    };
    for (const auto& fault : faults) {
        // Arranging and charting run in one function, so a fault raised by either is caught.
        EXPECT_THAT([&] { makeChart(arranged(fault[0], fault[1]), {}); },
                    ThrowsMessage<std::runtime_error>(HasSubstr(fault[2])));
    }
}

TEST(Fingering, FollowsTheMelodyButNeverHurriesOneFinger)
{
    // The notes are evenly spaced: the size of the list before each push gives its time, 0, then
    // spacing, then twice that.
    const auto lanesOf = [](std::initializer_list<int> keys, double spacing) {
        std::vector<Onset> melody;
        for (const int key : keys)
            melody.push_back({spacing * static_cast<double>(melody.size()), key});
        return chooseLanes(melody, 4);
    };
    EXPECT_THAT(lanesOf({60, 62, 64, 66, 66, 64, 62, 60}, 0.5), ElementsAre(0, 1, 2, 3, 3, 2, 1, 0));
    const std::vector<int> roll = lanesOf({60, 60, 60, 60, 60}, 0.12);
    // Halving puts lanes 0 and 1 on one side and 2 and 3 on the other. At this pace even a
    // repeated key has to change sides at every note.
    for (std::size_t i = 1; i < roll.size(); ++i)
        EXPECT_NE(roll[i] / 2, roll[i - 1] / 2);
}

} // namespace
} // namespace qen::bake
