/*
 * Parses keyframe tracks from JSON text and checks their values over time, what they change on a
 * node, and how damaged ones are dropped.
 */
#include "engine/anim/Keyframes.h"

#include "tests/engine/anim/AnimationFixture.h"

namespace qen {
namespace {

using KeyframesTest = AnimationFixture;

TEST_F(KeyframesTest, EachKeyEasesTheWayToItAndTheEndsHold)
{
    const Keyframes tracks = Keyframes::parse(json(R"({"x": "1: 10, 2: 20, 3: 120 in, 4: -5 step"})"));
    // At 2.5 the ease "in" has covered a quarter of the way from 20 to 120, which gives 45. The
    // step key holds 120 until 4 is reached.
    for (const auto& [time, x] : {std::pair{0.0F, 10}, {1.5F, 15}, {2.5F, 45}, {3.9F, 120}, {4.0F, -5}, {9.0F, -5}})
        EXPECT_FLOAT_EQ(tracks.x.at(time), x) << time;
    EXPECT_EQ(tracks.duration(), 4);
}

TEST_F(KeyframesTest, ChangesOnlyWhatHasATrack)
{
    stage->setRotation(30);
    stage->setOpacity(77);
    // Time 1 is halfway: y adds 5 to the base of 200, scale gives 2 and 0, and 127.5 rounds to
    // 128.
    Keyframes::parse(json(R"({"y": "0: 0, 2: 10", "scale": "0: 1 linear, 2: 3 -1", "color": "0: #f00, 2: #0000ff"})"))
        .apply(*stage, 1, {100, 200});
    EXPECT_EQ(stage->position(), Vec2(100, 205));
    EXPECT_EQ(Vec2(stage->scaleX(), stage->scaleY()), Vec2(2, 0));
    EXPECT_EQ(stage->color(), (Color{128, 0, 128}));
    EXPECT_EQ(stage->rotation(), 30);
    EXPECT_EQ(stage->opacity(), 77);
}

TEST_F(KeyframesTest, ADamagedTrackIsReportedAndLeftOut)
{
    for (const char* text : {R"({"x": "1: 5, 0: 6"})", R"({"x": "1: 5 wobbly"})", R"({"x": "soon: 5"})",
                             R"({"scale": "1:"})", R"({"color": "1: #12345g"})"}) {
        // Cleared for each text, so that every damaged track must give exactly one report.
        missing.clear();
        EXPECT_EQ(Keyframes::parse(json(text)).duration(), 0) << text;
        EXPECT_EQ(missing.size(), 1) << text;
    }
}

} // namespace
} // namespace qen
