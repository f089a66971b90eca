/*
 * Feeds taps and separate fingers to the touch dispatcher and compares the order in which
 * listeners hear of them. Each listener appends to one shared log: its name for a touch that
 * begins, a slash and its name for one that ends, and a plus or minus per finger when it gets
 * touches all at once. The expected strings are therefore the whole sequence of calls.
 */
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"

#include <gtest/gtest.h>

namespace qen {

class Touches : public testing::Test {
protected:
    struct Listener : Node {
        bool onTouchBegan(const Touch&) override
        {
            *log += name();
            // Runs before takes is read, so a test can change the scene in the middle of the
            // dispatch.
            if (onBegan)
                onBegan();
            return takes;
        }
        void onTouchEnded(const Touch&) override { *log += "/" + name(); }
        void onTouchesBegan(std::span<const Touch> touches) override { *log += std::string(touches.size(), '+'); }
        void onTouchesEnded(std::span<const Touch> touches) override { *log += std::string(touches.size(), '-'); }

        std::string* log = nullptr;
        bool takes = false;
        std::function<void()> onBegan;
    };

    Touches() { scene->enterStage(); }

    Listener& listener(std::string name, int priority, TouchMode mode = TouchMode::Swallowing)
    {
        const auto added = scene->add<Listener>();
        added->log = &log;
        added->setName(std::move(name));
        added->setTouchPriority(priority);
        added->setTouchMode(mode);
        added->setTouchEnabled(true);
        return *added;
    }

    std::string tap()
    {
        dispatcher.replayTap({1, 1});
        // Empties the log as it returns it, so each tap is judged alone.
        return std::exchange(log, "");
    }

    TouchDispatcher& dispatcher = TouchDispatcher::getInstance();
    std::shared_ptr<Scene> scene = make<Scene>();
    std::string log;
};

TEST_F(Touches, GoToLowerPrioritiesFirstThenToTheLaterRegisteredUntilSwallowed)
{
    listener("all", -9, TouchMode::AllAtOnce);
    listener("d", 1);
    Listener& c = listener("c", 0);
    Listener& b = listener("b", 0, TouchMode::Sharing);
    listener("a", -1);
    // Priorities -1, 0 and 1 give a, then b and c, then d. Within 0 the later b precedes c. The
    // listener for all touches comes last in spite of its -9.
    EXPECT_EQ(tap(), "abcd+-");

    b.takes = c.takes = true;
    // Both take the touch, but b shares it, so c still hears it. Then c swallows it, and neither d
    // nor the last listener gets anything. Only the takers hear the end.
    EXPECT_EQ(tap(), "abc/b/c");
}

TEST_F(Touches, FollowEachFingerApart)
{
    Listener& button = listener("b", 0);
    listener("all", 0, TouchMode::AllAtOnce);
    const TouchDispatcher::Finger fingers[] = {{1, {}}, {2, {}}, {3, {}}};
    // The button refuses fingers 1 and 2, which go on to the other listener as "++". It takes
    // finger 3, so the end reads "/b" for that one and "--" for the other two.
    dispatcher.dispatch(TouchPhase::Began, std::span(fingers).first(2));
    button.takes = true;
    dispatcher.dispatch(TouchPhase::Began, 3, {});
    dispatcher.dispatch(TouchPhase::Ended, fingers);
    EXPECT_EQ(log, "bb++b/b--");
}

TEST_F(Touches, ACallbackMayRemoveEveryListener)
{
    listener("b", 0);
    // The callback removes its own listener as well. The waiting b must not be called in this tap,
    // nor anyone in the next.
    listener("a", -1).onBegan = [&] { scene->removeAllChildren(); };
    EXPECT_EQ(tap(), "a");
    EXPECT_EQ(tap(), "");
}

} // namespace qen
