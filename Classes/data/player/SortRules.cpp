// The order of every list that the player sees. A rule names a key; tuples break ties from left to right.
#include "data/Items.h"
#include "data/StaticData.h"
#include "data/player/DataManager.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace qen {
namespace {

// Follows the SortRule convention, the reverse of a usual comparison: keys 3 and 5 give false, 5
// and 3 give true, and so do 5 and 5. DataManager::sort negates the answer, which yields the
// strict "less than" that the standard library demands.
template <typename Key>
bool ascending(Json::Value& a, Json::Value& b, Key keyOf)
{
    return !(keyOf(a) < keyOf(b));
}

// Swapping the arguments, rather than negating the result, keeps the answer true for equal keys.
template <typename Key>
bool descending(Json::Value& a, Json::Value& b, Key keyOf)
{
    return ascending(b, a, keyOf);
}

/// Turns one part of an ascending key around.
std::int64_t highestFirst(int value)
{
    // Widened before the sign changes, because the lowest int has no positive counterpart.
    return -std::int64_t{value};
}

/// Fragments that can be merged come first, then by what they make, then by price.
std::int64_t fragmentKey(JsonView item)
{
    const Fragment* fragment = tables().m_fragmentMap.find(codeOf(item));
    if (!fragment)
        return 0;
    const int enough = item["amount"].asInt() >= fragment->size;
    int kind = enough;
    switch (fragment->itemType) {
    case ItemType::SkillBook: kind = 4 * enough + 1; break;
    case ItemType::Equipment: kind = 4 * enough + 2; break;
    case ItemType::Almighty: kind = 4 * enough + 3; break;
    default: break;
    }
    // The kind outweighs the price as long as sellCoins stays below 1024. Equipment fragments of
    // size 5 that sell for 200 get 6 * 1024 + 200 = 6344 with 5 in the bag, but 2 * 1024 + 200 =
    // 2248 with 4.
    return kind * 1024LL + fragment->sellCoins;
}

/// A soul stone's code without its first digit, which says nothing about its kind.
int soulStoneKind(JsonView stone)
{
    return toInt(codeTextOf(stone).erase(0, 1));
}

} // namespace

// Sorts pointers first and moves the elements afterwards, so no JSON tree is copied while
// comparing. The array keeps its size until the final swap, so the pointers hold and a rule may
// write a cached key into an element. A null rule, as bagSortRule can return, leaves the order as
// it is.
void DataManager::sort(Json::Value& array, SortRule rule) const
{
    if (!array.isArray() || !rule)
        return;
    using sort_elmt_t = Json::Value*;
    std::vector<sort_elmt_t> order;
    for (Json::ArrayIndex index = 0; index < array.size(); ++index)
        order.push_back(&array[index]);
    // Stable, so that equal items do not trade places whenever the bag changes.
    std::stable_sort(order.begin(), order.end(), [&](sort_elmt_t a, sort_elmt_t b) { return !(this->*rule)(*a, *b); });

    // Moving leaves the old elements empty, so the swap must follow before anybody reads the
    // array.
    Json::Value sorted = Json::arrayValue;
    for (const sort_elmt_t element : order)
        sorted.append(std::move(*element));
    array.swap(sorted);
}

DataManager::SortRule DataManager::bagSortRule(ItemType type)
{
    switch (type) {
    case ItemType::Equipment: return &DataManager::equipmentSortRule;
    case ItemType::SkillBook: return &DataManager::skillbookSortRule;
    case ItemType::MonsterSoul: return &DataManager::monsterSoulSortRule;
    case ItemType::Fragment: return &DataManager::fragSortRule;
    case ItemType::Case:
    case ItemType::Key: return &DataManager::BoxKeyRule;
    case ItemType::Almighty: return &DataManager::almightysRule;
    case ItemType::PowerMedicine: return &DataManager::powerPointRule;
    default: return nullptr;
    }
}

// Stores the key in each stone as "cmp", so that the rule only has to read it. Kind 12 at level 5
// gives 128 * 12 + 5 = 1541, and 2^30 is added when the stone is mounted. Levels must stay below
// 128 to keep kinds apart, and the rank below 2^30 so that mounted stones lead and the sum fits an
// int.
void DataManager::sortSoulByBag()
{
    constexpr std::int64_t Mounted = 1 << 30;
    // Has to run before the loop, which asks isEquipedStone about each stone.
    refreshEquipedStone();
    Json::Value& stones = (*this)["soulstones"];
    for (Json::Value& stone : stones) {
        const std::int64_t rank = 128LL * soulStoneKind(stone) + JsonView(stone)["level"].asInt();
        memberOf(stone, "cmp") = static_cast<int>((isEquipedStone(idOf(stone)) ? Mounted : 0) + rank);
    }
    sort(stones, &DataManager::soulstoneSortRuleByBag);
}

void DataManager::sortSoulByID()
{
    sort((*this)["soulstones"], &DataManager::soulstoneSortRuleByID);
}

/// The worn piece first, then by quality, score, grade and level.
int DataManager::genEquipHashCode(JsonView equipment) const
{
    // Packs the parts into one int, each with its own range: level below 128, "attach" below 16,
    // score below 512, quality below 8, and the worn flag on top. Level 10, attach 3, score 100,
    // quality 4 and worn give 10 + 384 + 204800 + 4194304 + 8388608 = 12788106.
    const Equipment& record = tables().m_equipmentMap[codeOf(equipment)];
    return static_cast<int>(equipment["level"].asInt() + 128LL * equipment["attach"].asInt() + 2048LL * record.score +
                            (1LL << 20) * record.qlty + (1LL << 23) * isWeared(equipment));
}

bool DataManager::equipmentSortRule(Json::Value& a, Json::Value& b) const
{
    return descending(a, b, [this](Json::Value& item) {
        // Computed once per piece and then reused, even after its level or the worn piece changes.
        // Whoever changes a part of the key must drop "hashcode", as resortEquipments does.
        if (!JsonView(item).has("hashcode"))
            memberOf(item, "hashcode") = genEquipHashCode(item);
        return std::tuple(JsonView(item)["hashcode"].asInt(), codeTextOf(item));
    });
}

bool DataManager::skillbookSortRule(Json::Value& a, Json::Value& b) const
{
    return descending(a, b,
                      [](JsonView item) { return std::tuple(tables().m_skillBookMap[codeOf(item)].qlty, idOf(item)); });
}

bool DataManager::fragSortRule(Json::Value& a, Json::Value& b) const
{
    return descending(a, b, [](JsonView item) { return std::tuple(fragmentKey(item), idOf(item)); });
}

bool DataManager::almightysRule(Json::Value& a, Json::Value& b) const
{
    return descending(a, b, [](JsonView item) {
        const Alimighty& record = tables().m_alimightyMap[codeOf(item)];
        // Lower item types come first and, within a type, higher quality, provided quality stays
        // below 10. Type 2 with quality 3 gives -17 and precedes type 3 with quality 5, which
        // gives -25.
        return record.qlty - 10LL * static_cast<int>(record.itemType);
    });
}

bool DataManager::soulstoneSortRuleByBag(Json::Value& a, Json::Value& b) const
{
    return descending(a, b, [](JsonView stone) { return stone["cmp"].asInt(); });
}

bool DataManager::soulstoneSortRuleByID(Json::Value& a, Json::Value& b) const
{
    return ascending(a, b, idOf);
}

bool DataManager::sortRuleForBoxResult(Json::Value& a, Json::Value& b) const
{
    return ascending(a, b, [](JsonView item) {
        const int code = codeOf(item);
        const Equipment* piece = typeOf(item) == ItemType::Equipment ? tables().m_equipmentMap.find(code) : nullptr;
        // Body position and score are 0 for anything but equipment, so other items of one type are
        // ordered by quality and then code. Scores 120 and 90 become -120 and -90, which puts 120
        // first.
        return std::tuple(typeOf(item), piece ? piece->bodyPos : 0, highestFirst(describeItem(item).qlty),
                          highestFirst(piece ? piece->score : 0), highestFirst(code));
    });
}

bool DataManager::rewardsSortRule(Json::Value& a, Json::Value& b) const
{
    // byCodeRule is used only within one type; across types the type's own value decides, lowest
    // first.
    return typeOf(a) == typeOf(b) ? byCodeRule(a, b) : ascending(a, b, typeOf);
}

bool DataManager::byCodeRule(Json::Value& a, Json::Value& b) const
{
    return descending(a, b, codeTextOf);
}

bool DataManager::sortRuleForActivityChange(Json::Value& a, Json::Value& b) const
{
    return ascending(a, b, [](JsonView offer) { return tables().m_actSwapMap[codeOf(offer)].index; });
}

bool DataManager::shopPropRule(Json::Value& a, Json::Value& b) const
{
    return ascending(a, b, [](JsonView goods) { return tables().m_shopItemMap[codeOf(goods)].index; });
}

bool DataManager::rechargeSortRule(Json::Value& a, Json::Value& b) const
{
    return ascending(a, b, [](JsonView pack) { return tables().m_rechargeMap[codeOf(pack)].index; });
}

bool DataManager::shopBlackRule(Json::Value& a, Json::Value& b) const
{
    // Offers with the same `fixed` value keep the order they had, because sort is stable.
    return descending(a, b, [](JsonView offer) { return tables().m_exchangeMap[codeOf(offer)].fixed; });
}

bool DataManager::rankingSortRule(Json::Value& a, Json::Value& b) const
{
    // The index is part of the entry itself here, not looked up in a table as for the shop lists.
    return ascending(a, b, [](JsonView entry) { return entry["index"].asInt(); });
}

/// An area is named "number#title".
bool DataManager::sortRuleForServerList(Json::Value& a, Json::Value& b) const
{
    // Compared as a number, so area 9 comes before area 12, which text order would reverse.
    return ascending(a, b, [](JsonView area) { return toInt(area["name"].asString()); });
}

} // namespace qen
