// A running scene on simulated time, with fingers to touch it and a record of what was reported missing.
#pragma once

#include "engine/input/TouchDispatcher.h"
#include "engine/io/Clock.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

#include <gmock/gmock.h>

#include <cmath>

namespace qen {

class StageTest : public testing::Test {
protected:
    StageTest()
    {
        // Time is simulated before the scene starts, so its first frame already runs on the test's
        // clock.
        Clock::simulate(0);
        // The sink holds a bare `this`, so the destructor has to take it out before the record
        // goes away.
        Log::setSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::MissingAsset)
                m_missing.emplace_back(line);
        });
        Director::getInstance().replaceScene(m_scene);
        wait(Director::FrameInterval);
    }

    ~StageTest() override
    {
        // The children go while simulated time and the sink are still in place, so what they log
        // on leaving still has somewhere to go.
        m_scene->removeAllChildren();
        TouchDispatcher::getInstance().cancelAll();
        Log::setSink({});
        Clock::useRealTime();
    }

    static std::shared_ptr<Layout> layoutOf(std::string_view json, int touchPriority = 0)
    {
        return make<Layout>(LayoutLibrary::getInstance().describe(parseJson(json).value()), touchPriority);
    }

    std::shared_ptr<Layout> stage(std::string_view json, int touchPriority = 0)
    {
        auto layout = layoutOf(json, touchPriority);
        m_scene->addChild(layout);
        return layout;
    }

    static void wait(float seconds)
    {
        // Rounds to whole frames: less than half a frame ticks nothing at all.
        for (long frame = std::lround(seconds / Director::FrameInterval); frame > 0; --frame) {
            // The clock moves before the tick, so code that reads it during the frame sees the new
            // time.
            Clock::advance(std::chrono::microseconds(16'667));
            Director::getInstance().tick(Director::FrameInterval);
        }
    }

    static void down(Vec2 point, int id = 0) { TouchDispatcher::getInstance().dispatch(TouchPhase::Began, id, point); }
    static void move(Vec2 point, int id = 0) { TouchDispatcher::getInstance().dispatch(TouchPhase::Moved, id, point); }
    static void up(Vec2 point, int id = 0) { TouchDispatcher::getInstance().dispatch(TouchPhase::Ended, id, point); }
    // With equal points and no time, drag() sends only the touch and the release, without a move
    // between.
    static void tap(Vec2 point) { drag(point, point); }

    /// One move a frame; without a time, a single one.
    static void drag(Vec2 from, Vec2 to, float seconds = 0)
    {
        down(from);
        // Kept as a float so that the division below is not cut to whole numbers: over 4 frames
        // the moves land at 1/4, 2/4, 3/4 and the end point.
        const float frames = std::round(seconds / Director::FrameInterval);
        for (float frame = 1; frame <= frames; ++frame) {
            move(from + (to - from) * frame / frames);
            wait(Director::FrameInterval);
        }
        if (frames == 0 && to != from)
            move(to);
        up(to);
    }

    std::shared_ptr<Scene> m_scene = make<Scene>();
    std::vector<std::string> m_missing;
};

} // namespace qen
