// A skill's damage numbers are read where its own drawing leaves the stage dark.
#include "battle/views/Stagecraft.h"
#include "engine/anim/ArmatureCache.h"
#include "engine/io/Files.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "tests/engine/anim/AnimationFixture.h"

#include <algorithm>
#include <filesystem>

namespace qen {
namespace {

namespace fs = std::filesystem;

/// A four-digit number at the top of its spring.
constexpr Size NumberBox{140, 46};
/// Lit pixels in that box that a number can stand; a whole flash behind it cannot be read through.
constexpr double MostLit = 0.1;
// Compared with a pixel's brightest channel, so a pure red or blue flash counts as much as a white
// one; exactly 90 is still dark.
constexpr int LitLevel = 90;

struct SkillNumbersTest : AnimationFixture {
    /// The share of the number's box that the armature lights, `seconds` into its movement.
    double litShare(const std::string& armature, const std::string& movement, float seconds, Vec2 middle)
    {
        // Without this, the light of the previous armature would be counted too, and front() below
        // would not be the new one.
        stage->removeAllChildren();
        // playOn serves to put the armature in its place. What it started is stopped, and the
        // movement begins again as a single pass, so that tick() measures from its first moment.
        Armature::playOn(*stage, armature, movement, ScreenCenter)->stop();
        const auto drawn = std::dynamic_pointer_cast<Armature>(stage->children().front());
        drawn->play(movement, Looping::Once);
        tick(seconds);

        Renderer renderer;
        renderer.begin({});
        stage->visit(renderer, {});
        renderer.submit();
        const Image image = renderer.readPixels();
        int lit = 0;
        int all = 0;
        // Around a whole-numbered middle the box holds 140 * 46 = 6440 samples, of which MostLit
        // lets 644 be lit.
        for (int x = static_cast<int>(middle.x - NumberBox.width / 2); x < middle.x + NumberBox.width / 2; ++x)
            for (int y = static_cast<int>(middle.y - NumberBox.height / 2); y < middle.y + NumberBox.height / 2; ++y) {
                // Points count upwards from the bottom and image rows downwards from the top, so y
                // = 0 is read from the last row. Where the box leaves the picture, the edge pixel
                // is read again, which keeps the number of samples the same.
                const Pixel pixel =
                    image.at(std::clamp(x, 0, image.width - 1),
                             std::clamp(static_cast<int>(DesignSize.height) - 1 - y, 0, image.height - 1));
                lit += std::max({pixel.r, pixel.g, pixel.b}) > LitLevel;
                ++all;
            }
        return static_cast<double>(lit) / all;
    }
};

// Each hit is measured twice: just after it lands, and later when the number has drifted 25 points
// up.
TEST_F(SkillNumbersTest, EveryHitOfAHerosSkillIsReadClearOfItsBolts)
{
    constexpr float Spring = 0.05F;
    constexpr float Later = 0.25F;
    constexpr float Drift = 25;
    // Declared before any drawing and kept to the end of the test, since litShare() renders and
    // reads pixels through it.
    const OffscreenContext context;
    if (!context.isCurrent())
        GTEST_SKIP() << "no OpenGL ES here";

    int skills = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(Files::resourceDir()) / "animations")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".ExportJson" || !name.starts_with("anim_skill_player"))
            continue;
        // The path is taken relative to the resource directory, but the movements are then asked
        // for by the file's stem, so an armature has to bear its file's name.
        ArmatureCache::getInstance().load(entry.path().lexically_relative(Files::resourceDir()).string());
        for (const MovementPtr& movement : ArmatureCache::getInstance().movements(name)) {
            int hit = 0;
            for (const FrameEvent& event : movement->events) {
                if (!event.name.starts_with("hit_"))
                    continue;
                // Spots are numbered from 0 anew in each movement, and only "hit_" events advance
                // the number. It is already raised when the messages below print it, so they count
                // from 1.
                const Vec2 spot = skillNumberSpot(hit++);
                EXPECT_LE(litShare(name, movement->name, event.time + Spring, spot), MostLit)
                    << name << " " << movement->name << ", hit " << hit;
                EXPECT_LE(litShare(name, movement->name, event.time + Later, spot + Vec2{0, Drift}), MostLit)
                    << name << " " << movement->name << ", hit " << hit << " later";
            }
            skills += hit > 0;
        }
    }
    // If the directory or the name filter matched nothing, no expectation above would run; this
    // keeps such a run from passing.
    EXPECT_GE(skills, 5);
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
} // namespace qen
