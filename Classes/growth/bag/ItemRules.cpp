#include "growth/bag/ItemRules.h"

#include "core/GameManager.h"
#include "data/Items.h"

#include <algorithm>
#include <array>

namespace qen {
namespace {

constexpr std::array<StackSale, 7> StackSales{{
    {ItemType::SkillBook, ItemAction::SellSkillBook, "skillbook.sell"},
    {ItemType::MonsterSoul, ItemAction::SellMonsterSoul, "stuff.sell"},
    {ItemType::Fragment, ItemAction::SellFragment, "fragment.sell"},
    {ItemType::Case, ItemAction::SellCase, "treasurebox.sell"},
    {ItemType::Key, ItemAction::SellKey, "treasureboxkey.sell"},
    {ItemType::Almighty, ItemAction::SellAlmighty, "almighty.sell"},
    {ItemType::PowerMedicine, ItemAction::SellPowerMedicine, "powermedicine.sell"},
}};

constexpr std::array LockedBoxes{12900001, 13900001, 14900001};
constexpr std::array BoxKeys{12910001, 13910001, 14910001};
constexpr std::array SingleDrinks{11990001, 11990002, 11990003, 11990004};

bool isAmong(const auto& codes, int code)
{
    return std::ranges::find(codes, code) != codes.end();
}

int amountIn(const Json::Value* stack)
{
    return stack ? JsonView(*stack)["amount"].asInt() : 0;
}

} // namespace

const StackSale* stackSaleOf(ItemType type)
{
    const auto* const sale = std::ranges::find(StackSales, type, &StackSale::type);
    return sale == StackSales.end() ? nullptr : sale;
}

bool needsKey(int boxCode)
{
    return isAmong(LockedBoxes, boxCode);
}

int usableCount(JsonView item)
{
    const int code = codeOf(item);
    const int amount = item["amount"].asInt();
    if (needsKey(code))
        return std::min(amount, amountIn(player().getKeyByCase(code)));
    if (isAmong(BoxKeys, code))
        return std::min(amount, amountIn(player().getACase(code)));
    return isAmong(SingleDrinks, code) ? 1 : amount;
}

} // namespace qen
