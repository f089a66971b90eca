// Heroes and their belongings in the JSON shapes that the client reads.
#pragma once

#include "data/ItemType.h"

#include <json/value.h>

namespace qen::server {

class Hero;
struct LearntSkill;
struct Mail;
struct Piece;
struct Stack;
struct Stone;

/// The hero's own attribute object, which replaces the client's whole: build it after all changes are made.
Json::Value playerJson(Hero& hero);
/// The least that a list of other players shows: "id", "nickname", "sex", "level", "vip".
Json::Value nameplateJson(Hero& hero);
/// The nameplate with "fc", the five figures and "isFriend", as `viewer` sees it.
Json::Value cardJson(Hero& hero, Hero& viewer);

Json::Value toJson(Hero& hero, const Piece& piece);
Json::Value toJson(const Stack& stack);
Json::Value toJson(const Stone& stone);
Json::Value toJson(const LearntSkill& skill);
Json::Value toJson(const Mail& mail);
/// An item that is shown, not owned.
Json::Value toJson(SubItem item);
/// {"code", "cate"} of a Talent record.
Json::Value talentJson(Hero& hero, int code);
/// The hero's talents: an array for each page that has any.
Json::Value talentPagesJson(Hero& hero);

} // namespace qen::server
