// The area's news: rare finds of its heroes, which run across everybody's marquee until newer ones come.
#pragma once

#include "server/frame/Hero.h"

#include <deque>

namespace qen::server {

/// The `trigger` of a Marquee record.
enum class Headline { SkillLearnt = 1, EquipmentFound = 2, EquipmentDrawn = 3 };

struct Story {
    int marquee = 0;
    std::string nickname;
    /// The code of the Skill or Equipment.
    int subject = 0;

    void fields(Fields& field);
};

struct News {
    static constexpr const char* Name = "news";
    /// Newest first.
    std::deque<Story> stories;

    void fields(Fields& field) { field("stories", stories); }
};

/// Does nothing unless the skill or equipment has the quality that the headline's Marquee record asks for.
void announce(Hero& hero, Headline headline, int code);

} // namespace qen::server
