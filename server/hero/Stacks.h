// The things in the bag that pile up: skill books, monster souls, fragments, boxes, keys, universal items, medicines.
#pragma once

#include "server/frame/Hero.h"
#include "server/frame/Refusal.h"

#include <list>

namespace qen::server {

struct Stack {
    Id id = 0;
    ItemType type = ItemType::Placeholder;
    int code = 0;
    int amount = 0;

    void fields(Fields& field);
};

struct Stacks {
    static constexpr const char* Name = "stacks";
    std::list<Stack> all;

    void fields(Fields& field) { field("all", all); }
};

constexpr bool isStacking(ItemType type)
{
    return type == ItemType::SkillBook || type == ItemType::MonsterSoul ||
           (type >= ItemType::Fragment && type <= ItemType::PowerMedicine);
}

/// Null unless the hero has a stack of that type with that id.
const Stack* findStack(Hero& hero, ItemType type, Id id);
int amountOf(Hero& hero, ItemType type, int code);

const Stack& addToStack(Hero& hero, SubItem item);
/// Refuses with `lacking` when the hero has fewer. An emptied stack is gone, and with it any reference to it.
void takeFromStack(Hero& hero, SubItem item, Rc lacking);

} // namespace qen::server
