/*
 * Reads the common fields of an item's JSON, searches arrays by them, and turns a type and code
 * into one ItemFacts, whichever table holds the record. describeItem() picks the table by type;
 * the factsOf() overloads then level out the differences between the records. Skills and fragments
 * need a second record, so they have functions of their own. Nothing here keeps state: the facts
 * come from the StaticData passed in, or from tables() when only the JSON is given.
 */
#include "data/Items.h"

#include "data/StaticData.h"

#include <algorithm>

namespace qen {
namespace {

// Anything but an array counts as empty and gives -1. Among several matches the lowest index wins.
template <typename Predicate>
int indexOf(JsonView array, Predicate matches)
{
    for (int index = 0; array.isArray() && index < array.size(); ++index)
        if (matches(array[index]))
            return index;
    return -1;
}

// Serves the records that share these field names. For Equipment and SoulStone the plain overloads
// below are preferred to the template.
template <typename Record>
ItemFacts factsOf(const Record* record)
{
    return record ? ItemFacts{true, record->name, record->icon, record->desc, record->qlty, record->sellCoins}
                  : ItemFacts{};
}

ItemFacts factsOf(const Equipment* record)
{
    return record ? ItemFacts{true, record->name, record->icon, record->sellDesc, record->qlty, record->baseSellCoins}
                  : ItemFacts{};
}

// Without a price in the list, sellCoins keeps its default of 0.
ItemFacts factsOf(const SoulStone* record)
{
    return record ? ItemFacts{true, record->name, record->icon, record->desc, record->qlty} : ItemFacts{};
}

// Both records must exist: a skill whose category is missing counts as unknown. Only the
// description is the skill's own.
ItemFacts describeSkill(const StaticData& data, int code)
{
    const Skill* skill = data.m_skillMap.find(code);
    const SkillCate* cate = skill ? data.m_skillCateMap.find(skill->cate) : nullptr;
    return cate ? ItemFacts{true, cate->name, cate->icon, skill->desc, cate->qlty} : ItemFacts{};
}

ItemFacts describeFragment(const StaticData& data, int code)
{
    const Fragment* fragment = data.m_fragmentMap.find(code);
    if (!fragment)
        return {};
    const ItemType made = fragment->itemType;
    // For these three types the made item lends its icon and quality; for others the icon stays
    // empty and the quality 0. As Fragment is not among them, the call back into describeItem()
    // cannot recurse further.
    const bool merges = made == ItemType::Equipment || made == ItemType::SkillBook || made == ItemType::Almighty;
    const ItemFacts whole = merges ? describeItem(data, made, fragment->itemCode) : ItemFacts{};
    return {true, fragment->name, whole.icon, fragment->desc, whole.qlty, fragment->sellCoins};
}

} // namespace

std::string asCodeText(JsonView code)
{
    return code.isNumber() ? std::to_string(code.asInt64()) : code.asString();
}

int asCode(JsonView code)
{
    return toInt(asCodeText(code));
}

ItemType typeOf(JsonView item)
{
    // A number without an enumerator is still a valid value of the enum; describeItem() answers it
    // with unknown facts.
    return ItemType{item["type"].asInt()};
}

std::uint64_t idOf(JsonView item)
{
    return item["id"].asUInt64();
}

int codeOf(JsonView entry)
{
    return asCode(entry["code"]);
}

std::string codeTextOf(JsonView entry)
{
    return asCodeText(entry["code"]);
}

int indexOfId(JsonView array, std::uint64_t id)
{
    return indexOf(array, [id](JsonView entry) { return idOf(entry) == id; });
}

int indexOfCode(JsonView array, int code)
{
    return indexOf(array, [code](JsonView entry) { return codeOf(entry) == code; });
}

const BagKind* bagKindOf(ItemType type)
{
    const auto found = std::ranges::find(BagKinds, type, &BagKind::type);
    // The pointer leads into the constant BagKinds array, so it stays valid for the whole run.
    return found == BagKinds.end() ? nullptr : &*found;
}

ItemFacts describeItem(const StaticData& data, ItemType type, int code)
{
    switch (type) {
    case ItemType::Skill: return describeSkill(data, code);
    case ItemType::Equipment: return factsOf(data.m_equipmentMap.find(code));
    case ItemType::SkillBook: return factsOf(data.m_skillBookMap.find(code));
    case ItemType::MonsterSoul: return factsOf(data.m_monsterSoulMap.find(code));
    case ItemType::Fragment: return describeFragment(data, code);
    case ItemType::Case: return factsOf(data.m_treasureBoxMap.find(code));
    case ItemType::Key: return factsOf(data.m_treasureKeyMap.find(code));
    case ItemType::Almighty: return factsOf(data.m_alimightyMap.find(code));
    case ItemType::PowerMedicine: return factsOf(data.m_powerMedicineMap.find(code));
    case ItemType::SoulStone: return factsOf(data.m_soulStoneMap.find(code));
    default: return {};
    }
}

ItemFacts describeItem(JsonView item)
{
    return describeItem(tables(), typeOf(item), codeOf(item));
}

} // namespace qen
