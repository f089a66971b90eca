// What the hero has learnt: skills, one of them chosen for battle, and talents.
#pragma once

#include "server/frame/Hero.h"

#include <list>
#include <map>

namespace qen::server {

struct LearntSkill {
    Id id = 0;
    /// The Skill record of its present level.
    int code = 0;

    void fields(Fields& field);
};

struct Skills {
    static constexpr const char* Name = "skills";
    std::list<LearntSkill> all;
    Id chosen = 0;

    void fields(Fields& field);
};

struct Talents {
    static constexpr const char* Name = "talents";
    /// The Talent record reached, by TalentCate code. A talent never raised is absent.
    std::map<int, int> reached;

    void fields(Fields& field) { field("reached", reached); }
};

/// Sets the hero's skill of that record's category to that record, learning it if need be.
LearntSkill& learnSkill(Hero& hero, int code);
/// These three are null when there is none.
LearntSkill* findSkill(Hero& hero, Id id);
LearntSkill* findSkillOfCategory(Hero& hero, int category);
LearntSkill* chosenSkill(Hero& hero);

} // namespace qen::server
