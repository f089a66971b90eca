/*
 * Keeps a hero's piled-up items in one list, where addToStack lets each pair of type and code have
 * a single stack. Stacks are found by that pair, or by id when findStack is asked. A stack appears
 * with its first item and is erased with its last.
 */
#include "server/hero/Stacks.h"

#include <algorithm>
#include <utility>

namespace qen::server {
namespace {

constexpr int MaxAmount = 99999;

std::list<Stack>::iterator position(std::list<Stack>& stacks, ItemType type, int code)
{
    return std::ranges::find_if(stacks, [&](const Stack& stack) { return stack.type == type && stack.code == code; });
}

} // namespace

void Stack::fields(Fields& field)
{
    field("id", id);
    field("type", type);
    field("code", code);
    field("amount", amount);
}

const Stack* findStack(Hero& hero, ItemType type, Id id)
{
    const Stack* stack = findById(std::as_const(hero.state<Stacks>().all), id);
    return stack && stack->type == type ? stack : nullptr;
}

int amountOf(Hero& hero, ItemType type, int code)
{
    auto& stacks = hero.state<Stacks>().all;
    const auto stack = position(stacks, type, code);
    return stack == stacks.end() ? 0 : stack->amount;
}

const Stack& addToStack(Hero& hero, SubItem item)
{
    require(isStacking(item.type) && item.amount > 0, ServerFault);
    auto& stacks = hero.state<Stacks>().all;
    auto stack = position(stacks, item.type, item.code);
    // A new stack starts with amount 0 and is filled by the line below, like an old one.
    if (stack == stacks.end())
        stack = stacks.insert(stack, {hero.newId(), item.type, item.code});
    // The room left is worked out first, so the sum cannot overflow: 99990 plus 20 adds only 9.
    stack->amount += std::min(item.amount, MaxAmount - stack->amount);
    return *stack;
}

void takeFromStack(Hero& hero, SubItem item, Rc lacking)
{
    // A negative amount would pass the check below and make the stack grow.
    require(item.amount > 0, ServerFault);
    auto& stacks = hero.state<Stacks>().all;
    const auto stack = position(stacks, item.type, item.code);
    require(stack != stacks.end() && stack->amount >= item.amount, lacking);
    stack->amount -= item.amount;
    if (stack->amount == 0)
        stacks.erase(stack);
}

} // namespace qen::server
