/*
 * Steps the director by hand to check when actions, timers and scene changes take effect. Staged
 * puts a scene with one node on stage, and the tests move time on with pass or a single tick, so
 * it goes only as far as they say.
 */
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

namespace qen {

class Staged : public testing::Test {
protected:
    Staged()
    {
        director.replaceScene(scene);
        director.tick(0);
    }

    void pass(float seconds)
    {
        // Rounding keeps a float product such as 0.1F * 60 at the intended number of frames.
        for (long frames = std::lround(seconds * 60); frames > 0; --frames)
            director.tick(Director::FrameInterval);
    }

    Director& director = Director::getInstance();
    std::shared_ptr<Scene> scene = make<Scene>();
    NodePtr node = scene->add<Node>();
};

TEST_F(Staged, RemovalWithoutCleanupPausesActionsAndTimersUntilTheNextEntry)
{
    int ticks = 0;
    const NodePtr child = node->add<Node>();
    child->runAction(moveBy(2, {200, 0}));
    child->schedule("tick", 0.5F, [&] { ++ticks; });
    pass(1);
    node->removeFromParent(Cleanup::No);
    // After one second the move is at 100 and the timer has run twice; these five seconds off
    // stage must add nothing.
    pass(5);
    EXPECT_NEAR(child->position().x, 100, 0.01);
    EXPECT_EQ(ticks, 2);

    scene->addChild(node);
    pass(1);
    EXPECT_FLOAT_EQ(child->position().x, 200);
    EXPECT_EQ(ticks, 4);

    node->removeFromParent();
    scene->addChild(node);
    pass(1);
    EXPECT_EQ(ticks, 4);
}

TEST_F(Staged, ACallbackMayRemoveItsOwnNodeAndThoseYetToRun)
{
    std::string log;
    // Leaves the scene as the node's owner, so the weak pointer expires once the node is removed
    // and its callback is over.
    const std::weak_ptr<Node> first = std::exchange(node, nullptr);
    first.lock()->runAction(sequence(call([&] { scene->removeAllChildren(); }), call([&] { log += "rest "; })));
    scene->add<Node>()->scheduleOnce(0, [&] { log += "sibling "; });
    scene->scheduleOnce(0, [&] { log += "scene"; });

    pass(1);
    EXPECT_EQ(log, "scene");
    EXPECT_TRUE(first.expired());
}

TEST_F(Staged, ALongFrameSkipsNoStepAndAnOvershootSettles)
{
    int calls = 0;
    node->runAction(sequence(repeat(sequence(moveBy(0.1F, {10, 0}), call([&] { ++calls; })), 3),
                             spawn(scaleTo(0.5F, 2), fadeOut(0.1F)).eased(Ease::backOut)));
    // The three moves use up 0.3 seconds, and the other 0.3 carry the spawn to 60% of its 0.5
    // seconds, where backOut is already past the target of 2.
    director.tick(0.6F);
    EXPECT_EQ(calls, 3);
    EXPECT_FLOAT_EQ(node->position().x, 30);
    EXPECT_GT(node->scaleX(), 2);

    pass(0.5F);
    EXPECT_FLOAT_EQ(node->scaleX(), 2);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(node->hasActions());
}

TEST_F(Staged, AKeyReplacesWhatRanUnderIt)
{
    std::string log;
    node->scheduleOnce("once", 0.1F, [&] { log += "old"; });
    // Replaces the timer above, then uses its own key again while it is running.
    node->scheduleOnce("once", 0.2F, [&] { node->scheduleOnce("once", 0.1F, [&] { log += "again"; }); });
    pass(1);
    EXPECT_EQ(log, "again");
}

TEST_F(Staged, ASceneIsReplacedAtTheNextFrameOrHalfwayThroughItsFade)
{
    const auto next = make<Scene>();
    director.replaceScene(next);
    EXPECT_TRUE(node->isOnStage());
    director.tick(0);
    EXPECT_FALSE(node->isOnStage());

    director.replaceScene(scene, 1);
    pass(0.4F);
    EXPECT_TRUE(next->isOnStage());
    pass(0.2F);
    EXPECT_TRUE(node->isOnStage());
}

} // namespace qen
