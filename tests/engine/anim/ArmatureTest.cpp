/*
 * Plays small armatures built from inline JSON and checks which events they report, in which
 * order, and what they draw. Each test adds an armature to the fixture's stage, attaches the
 * recording handlers through listen, and then moves time with tick. The names collected in heard
 * are the evidence; the last test reads pixels back instead.
 */
#include "engine/anim/Armature.h"

#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/anim/AnimationFixture.h"

namespace qen {
namespace {

using testing::ElementsAre;

class ArmatureTest : public AnimationFixture {
protected:
    ArmatureTest()
    {
        // The events of roll are out of order on purpose, and the one at 7 lies beyond its length
        // of 1.
        ArmatureCache::getInstance().add("drum", json(R"({"movements": [
            {"name": "roll", "length": 1, "events": "0.5: second, 0: first, 7: last"},
            {"name": "beat", "length": 1, "loop": true, "events": "0.5: beat 3 -4"}]})"));
    }

    /// Notes every event, and then does `react`.
    void listen(
        Armature& armature, const Armature::EventHandler& react = [](Armature&, const FrameEvent&) {})
    {
        // The name is noted before react runs, so an event whose handler removes the armature is
        // still on record.
        armature.onFrameEvent([this, react](Armature& sender, const FrameEvent& event) {
            heard.push_back(event.name);
            react(sender, event);
        });
        armature.onComplete([this](Armature& sender) { heard.push_back(sender.movementName() + " done"); });
    }

    std::vector<std::string> heard;
};

TEST_F(ArmatureTest, ALongFrameSkipsNoEvent)
{
    listen(*Armature::playOnce(*stage, "drum"));
    // One tick covers the whole movement. Events come sorted by time, and the one at 7 is still
    // heard before the completion.
    tick(5);
    EXPECT_THAT(heard, ElementsAre("first", "second", "last", "roll done"));
    EXPECT_TRUE(stage->children().empty());
}

TEST_F(ArmatureTest, ALoopRepeatsItsEventsAndNeverCompletes)
{
    const auto armature = stage->add<Armature>("drum");
    listen(*armature, [](Armature&, const FrameEvent& event) { EXPECT_EQ(event.position, Vec2(3, -4)); });
    // Movements can be chosen by index: 1 is beat, the second in the list.
    armature->play(1);
    armature->setSpeed(2);
    // 1.3 seconds at speed 2 make 2.6 of movement time, so the beat at 0.5 falls due at 0.5, 1.5
    // and 2.5.
    tick(1.3F);
    EXPECT_THAT(heard, ElementsAre("beat", "beat", "beat"));

    heard.clear();
    // Looping::Once overrides the loop flag in the data. The second tick shows that nothing
    // follows the completion.
    armature->play("beat", Looping::Once);
    tick(1.3F);
    tick(1.3F);
    EXPECT_THAT(heard, ElementsAre("beat", "beat done"));
}

TEST_F(ArmatureTest, AHandlerMayRemoveItOrPlaySomethingElse)
{
    // Once removed in its first event, the armature reports neither the remaining events nor a
    // completion.
    listen(*Armature::playOn(*stage, "drum"), [](Armature& sender, const FrameEvent&) { sender.removeFromParent(); });
    tick(5);
    EXPECT_THAT(heard, ElementsAre("first"));

    heard.clear();
    listen(*Armature::playOn(*stage, "drum"), [](Armature& sender, const FrameEvent&) { sender.play("beat"); });
    // The rest of this long tick is not spent on the movement started by the handler; its beat at
    // 0.5 comes only with the next 0.6.
    tick(5);
    tick(0.6F);
    EXPECT_THAT(heard, ElementsAre("first", "beat"));
}

TEST_F(ArmatureTest, PlaysOnAfterItsFileIsUnloaded)
{
    listen(*Armature::playOn(*stage, "drum"));
    // The armature is already playing here, so it must not depend on the cache entry still being
    // there.
    ArmatureCache::getInstance().unload(ArmatureCache::usualFile("drum"));
    tick(1);
    EXPECT_THAT(heard, testing::Contains("roll done"));
}

TEST_F(ArmatureTest, WhatIsMissingIsReportedAndStillCompletes)
{
    listen(*Armature::playOn(*stage, "drum", "solo"));
    EXPECT_EQ(missing.size(), 1);
    const auto absent = stage->add<Armature>("gong");
    listen(*absent);
    // Even Looping::Forever completes when the armature is absent, so code waiting for the
    // completion goes on. The index serves as the movement's name.
    absent->play(2, Looping::Forever);
    tick(0.01F);
    EXPECT_THAT(heard, ElementsAre("solo done", "2 done"));
}

TEST_F(ArmatureTest, DrawsCopiesOfAUsedMovementInTheirOwnColourAndTime)
{
    // The context comes first because the texture and the renderer below need one.
    const OffscreenContext context;
    TextureCache::getInstance().add("block", Picture::of(Image(20, 20, {255, 255, 255, 255})));
    // At 0.75 the first copy has moved 75 up. The second lags by 0.25, so it has moved 50, and its
    // turn of 90 points it right. The third bone points down and takes the flower's red, having no
    // colour of its own. The last runs at speed 2 and is at 1.5, past its length of 1.
    ArmatureCache::getInstance().add("petals", json(R"({"movements": [
        {"name": "petal", "length": 1, "picture": "block", "y": "0: 0, 1: 100"},
        {"name": "flower", "length": 2, "color": "#f00", "bones": [
            {"use": "petals/petal", "copies": {"count": 2, "turn": 90, "stagger": 0.25, "colors": "#0f0 #00f"}},
            {"use": "petals/petal", "rotation": 180},
            {"use": "petals/petal", "rotation": 270, "speed": 2}]}]})"));
    Armature::playOn(*stage, "petals", "flower", {320, 480});
    tick(0.75F);

    Renderer renderer;
    renderer.begin({});
    stage->visit(renderer, {});
    renderer.submit();
    const Image image = renderer.readPixels();
    // Image rows count downwards while y in the scene counts upwards, hence the minus for a petal
    // that rises.
    EXPECT_EQ(image.at(320, 480 - 75), (Pixel{0, 255, 0, 255}));
    EXPECT_EQ(image.at(320 + 50, 480), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(image.at(320, 480 + 75), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(image.at(320 - 100, 480), (Pixel{0, 0, 0, 255})) << "the fast petal is over";
}

} // namespace
} // namespace qen
