// The tutorial's gloves, frame by frame, as the tutorial battle drives them.
#include "battle/story/GuideHands.h"

#include <gtest/gtest.h>

namespace qen {
namespace {

constexpr float GloveHoldTick = 0.25F;
constexpr float Frame = 1.0F / 60;
constexpr float LaneZeroX = 77;
constexpr float LeftRestX = -40;
constexpr float RightRestX = 680;

/// A tutorial in miniature: plays each note as it falls due, the way the tutorial battle judges it Perfect.
struct GloveStage {
    // The hands are found by their order among the children, left first; adding them the other way
    // round would swap the two in every check.
    GloveStage()
    {
        hands = layer->add<GuideHands>();
        left = std::dynamic_pointer_cast<Sprite>(hands->children().at(0));
        right = std::dynamic_pointer_cast<Sprite>(hands->children().at(1));
    }

    // The clock carries on from the last call, so a test can stop, look and continue. Notes are
    // pressed before the hands follow, in the same frame. Each note must be a hold, since asLong
    // is used without a check.
    void runUntil(double end)
    {
        for (; now < end; now += Frame) {
            for (const NotePtr& note : notes.all()) {
                if (note->isLive() && now >= note->time()) {
                    hands->onNotePlayed(note->type());
                    note->asLong()->press(1);
                }
            }
            hands->follow(notes, now, GloveHoldTick, Frame);
        }
    }

    // Must be declared before notes, which is built on it.
    NodePtr layer = make<Node>();
    NoteField notes{*layer, Flight(), GloveHoldTick};
    std::shared_ptr<GuideHands> hands;
    std::shared_ptr<Sprite> left;
    std::shared_ptr<Sprite> right;
    double now = 0;
};

TEST(GuideHands, AHoldKeepsItsHandDownForItsTicksAndAFifthThenItRests)
{
    // Four ticks after the head: down for 4.2 ticks, 1.05 s, from 1.0 s.
    GloveStage stage;
    // A lane value of 5 is the head and four ticks: 4.2 x 0.25 s = 1.05 s, so the glove lifts at
    // 2.05 s, just after the second look.
    stage.notes.createRow({.timeMs = 1000, .lanes = {5, 0, 0, 0}}, LaneLook::Normal, LaneMode::Normal);

    stage.runUntil(1.0);
    EXPECT_NEAR(stage.left->position().x, LaneZeroX, 1);
    stage.runUntil(2.0);
    EXPECT_FLOAT_EQ(stage.left->position().x, LaneZeroX);
    EXPECT_NEAR(stage.left->scaleX(), 1.3F, 0.01F) << "still pressing";
    EXPECT_FLOAT_EQ(stage.right->position().x, RightRestX) << "its lanes had nothing";

    stage.runUntil(3.0);
    EXPECT_FLOAT_EQ(stage.left->position().x, LeftRestX);
    EXPECT_GT(stage.left->scaleX(), 1.6F);
}

TEST(GuideHands, ASoloistPlaysTheOtherHandsLanesWhileThatOneRests)
{
    GloveStage stage;
    // The hint makes the right hand the soloist, so it also takes the later note in lane 0, which
    // the left hand plays in the test above.
    stage.notes.createRow({.timeMs = 500, .type = RecordType::RightHandHint, .lanes = {0, 0, 2, 0}}, LaneLook::Normal,
                          LaneMode::Normal);
    stage.notes.createRow({.timeMs = 1500, .lanes = {3, 0, 0, 0}}, LaneLook::Normal, LaneMode::Normal);

    // The second hold lasts 2.2 ticks, 0.55 s from 1.5 s, so the glove is still down here.
    stage.runUntil(1.55);
    EXPECT_FLOAT_EQ(stage.right->position().x, LaneZeroX);
    EXPECT_FLOAT_EQ(stage.left->position().x, LeftRestX);
    EXPECT_NEAR(stage.right->scaleX(), 1.3F, 0.01F);
}

} // namespace
} // namespace qen
