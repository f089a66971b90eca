// A stage for animations, and a record of what they report as missing.
#pragma once

#include "engine/action/Scheduler.h"
#include "engine/io/Json.h"
#include "engine/io/Log.h"
#include "engine/scene/Node.h"

#include <gmock/gmock.h>

namespace qen {

// The stage is entered before a test body runs, and the log sink keeps only lines of level
// MissingAsset.
class AnimationFixture : public testing::Test {
protected:
    AnimationFixture()
    {
        stage->enterStage();
        Log::setSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::MissingAsset)
                missing.emplace_back(line);
        });
    }
    // The sink holds this, so it is taken back before missing is destroyed.
    ~AnimationFixture() override { Log::setSink({}); }

    // value() throws on text that does not parse, which fails the test.
    static Json::Value json(std::string_view text) { return parseJson(text).value(); }
    static void tick(float dt) { Scheduler::getInstance().tick(dt); }

    NodePtr stage = make<Node>();
    std::vector<std::string> missing;
};

} // namespace qen
