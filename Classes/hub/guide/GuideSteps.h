// One row of a tutorial's step table.
#pragma once

#include "engine/render/Geometry.h"

#include <string>
#include <vector>

namespace qen {

struct GuideSteps {
    enum class Kind {
        /// Speaks while the game goes on; code ends it.
        Comment,
        /// Lets only a tap on the highlight through, which ends it.
        TapHighlight,
        /// Shows nothing; code ends it.
        Hidden,
        /// Any tap ends these two.
        Speak,
        SpeakAndPoint,
    };

    static constexpr int StepsPerChapter = 100;
    static constexpr int ChapterEnd = 99;

    static bool endsChapter(int id) { return id % StepsPerChapter == ChapterEnd; }
    static int endOfChapter(int id) { return id / StepsPerChapter * StepsPerChapter + ChapterEnd; }
    /// The rows of a table in the writable directory. A row with too few cells ends its chapter.
    static std::vector<GuideSteps> load(std::string_view file);

    bool hasHighlight() const { return kind == Kind::TapHighlight || kind == Kind::SpeakAndPoint; }
    bool endsOnAnyTap() const { return kind == Kind::Speak || kind == Kind::SpeakAndPoint; }

    int id = 0;
    Rect highlight;
    Vec2 dialoguePosition{};
    /// A format for the player's nickname.
    std::string text;
    Kind kind = Kind::Hidden;
    float delay = 0;
    /// Where the tutorial goes on after a restart, from the moment this step is shown; 0 changes nothing.
    int saveTo = 0;
};

} // namespace qen
