// The store's items: finding them, using them up, and the soul stones.
#include "data/Items.h"
#include "data/StaticData.h"
#include "data/player/DataManager.h"
#include "engine/io/Log.h"

namespace qen {
namespace {

/// Keeps the order of the rest.
template <typename Predicate>
void removeIf(Json::Value& array, Predicate matches)
{
    // A section that is null or an object stays as it is; the swap below would turn it into an
    // array.
    if (!array.isArray())
        return;
    // The kept elements are moved to a new array, so pointers into the old one are void after
    // this.
    Json::Value kept = Json::arrayValue;
    for (Json::Value& element : array)
        if (!matches(element))
            kept.append(std::move(element));
    array.swap(kept);
}

void removeIds(Json::Value& array, const std::set<std::uint64_t>& ids)
{
    removeIf(array, [&](JsonView element) { return ids.contains(idOf(element)); });
}

std::set<std::uint64_t> idSet(JsonView ids)
{
    std::set<std::uint64_t> set;
    for (const JsonView id : ids)
        set.insert(id.asUInt64());
    return set;
}

// A negative index means not found and gives null. An index past the end would make jsoncpp add a
// null entry, so it must come from a search of the same list.
Json::Value* entryAt(Json::Value& list, int index)
{
    return index < 0 ? nullptr : &list[index];
}

/// Takes `count` from the stack at a position, if there is one.
void takeFrom(Json::Value& list, int index, ItemType type, int count)
{
    Json::Value* stack = entryAt(list, index);
    if (!stack)
        return;
    // Widened so that the subtraction cannot overflow. A stack of 5 less 3 stays with 2; less 5 or
    // 8 it is removed. Equipment is removed whatever is left.
    const std::int64_t left = std::int64_t{JsonView(*stack)["amount"].asInt()} - count;
    if (left > 0 && type != ItemType::Equipment)
        memberOf(*stack, "amount") = left;
    else
        DataManager::remove(list, *stack);
}

} // namespace

// Matches by id, else by code, else by the whole value, and drops every match rather than the
// first: without an id, all entries that share the code go.
void DataManager::remove(Json::Value& array, JsonView value)
{
    // The value may be an element of the array itself, so what to match is copied out first.
    if (!value["id"].isNull())
        removeIds(array, {idOf(value)});
    else if (!value["code"].isNull())
        removeIf(array, [code = codeTextOf(value)](JsonView element) { return codeTextOf(element) == code; });
    else
        removeIf(array, [whole = value.value()](const Json::Value& element) { return element == whole; });
}

// Equipment is split into one list per body position, which is found through its table record. So
// the item needs its type and, for equipment, its code even when the search that follows goes by
// id.
Json::Value& DataManager::getItemMap(JsonView item)
{
    const BagKind* kind = bagKindOf(typeOf(item));
    if (!kind)
        return nowhere();
    if (kind->type != ItemType::Equipment)
        return (*this)[kind->section];
    const Equipment* record = tables().m_equipmentMap.find(codeOf(item));
    return record ? equipmentsAt(record->bodyPos) : nowhere();
}

Json::Value* DataManager::findItem(JsonView item)
{
    Json::Value& list = getItemMap(item);
    return entryAt(list, item["id"].isNull() ? indexOfCode(list, codeOf(item)) : indexOfId(list, idOf(item)));
}

int DataManager::amountOf(ItemType type, int code) const
{
    const BagKind* kind = bagKindOf(type);
    return kind ? findByCode(kind->section, code)["amount"].asInt() : 0;
}

// Goes from the box's code over its record to the key's code and then to the entry held; null if
// either step finds nothing.
Json::Value* DataManager::getKeyByCase(int boxCode)
{
    const TreasureBox* box = tables().m_treasureBoxMap.find(boxCode);
    return box ? entryAt((*this)["key"], indexOfCode(section("key"), box->key)) : nullptr;
}

// The way back from getKeyByCase(): the first held case that this key opens, in the order of the
// section.
Json::Value* DataManager::getACase(int keyCode)
{
    for (Json::Value& item : (*this)["case"])
        if (const TreasureBox* box = tables().m_treasureBoxMap.find(codeOf(item)); box && box->key == keyCode)
            return &item;
    return nullptr;
}

const char* DataManager::getTypeFntName(ItemType type)
{
    using enum ItemType;
    switch (type) {
    case Skill: return "all_ui_layout_res/skill_tips_img_type.png";
    case SkillBook: return "all_ui_layout_res/skillBooks_tips_fnt_skillBooks.png";
    case MonsterSoul:
    case Almighty: return "all_ui_layout_res/almightys_cailiao.png";
    case Equipment:
    case Bag:
    case Fragment:
    case Case:
    case Key:
    case PowerMedicine:
    case SoulStone:
    case Sign1:
    case Sign2:
    case Sign3: return "all_ui_layout_res/tips_img_type_special.png";
    default: return isAmountOnly(type) || type == Placeholder ? "all_ui_layout_res/tips_img_type_resource.png" : "";
    }
}

void DataManager::subItem(JsonView item, int count)
{
    if (item["id"].isNull())
        subItemsByCode(item, count);
    else
        subItemsById(item, count);
}

void DataManager::subItemsById(JsonView item, int count)
{
    Json::Value& list = getItemMap(item);
    takeFrom(list, indexOfId(list, idOf(item)), typeOf(item), count);
}

void DataManager::subItemsByCode(JsonView item, int count)
{
    Json::Value& list = getItemMap(item);
    takeFrom(list, indexOfCode(list, codeOf(item)), typeOf(item), count);
}

// Without a code the body position is unknown, so each equipment list is searched. Types other
// than these two are ignored.
void DataManager::removeBagThingsByTypeId(ItemType type, std::uint64_t id)
{
    if (type == ItemType::SoulStone)
        removeIds((*this)["soulstones"], {id});
    else if (type == ItemType::Equipment)
        for (Json::Value& list : (*this)["equipments"])
            removeIds(list, {id});
}

void DataManager::removeBagThingsByTypeCode(ItemType type, int code, int count)
{
    // Equipment is left out because its section holds a list per body position, not stacks.
    if (const BagKind* kind = bagKindOf(type); kind && type != ItemType::Equipment)
        takeFrom((*this)[kind->section], indexOfCode(section(kind->section), code), type, count);
}

void DataManager::removeEquipByIds(JsonView ids)
{
    const std::set<std::uint64_t> condemned = idSet(ids);
    for (Json::Value& list : (*this)["equipments"])
        removeIds(list, condemned);
}

void DataManager::addSoulStone(JsonView stone)
{
    // Id 0 marks an empty slot in refreshEquipedStone(), so a stone with that id could not be told
    // from none.
    if (idOf(stone) == 0)
        return Log::info("can't add a stone without an id");
    if (indexOfId(section("soulstones"), idOf(stone)) >= 0)
        return Log::info("can't add the same stone:{}", idOf(stone));
    appendTo((*this)["soulstones"], stone.value());
}

void DataManager::modifySoulStone(JsonView stone)
{
    // Only exp and level are taken over; an unknown stone is not added.
    if (Json::Value* own = entryAt((*this)["soulstones"], indexOfId(section("soulstones"), idOf(stone)))) {
        memberOf(*own, "exp") = stone["exp"].value();
        memberOf(*own, "level") = stone["level"].value();
    }
}

void DataManager::removeSoulStoneByIds(JsonView ids)
{
    removeIds((*this)["soulstones"], idSet(ids));
}

void DataManager::refreshEquipedStone()
{
    // Built anew each time, so stones taken out of a slot drop out of the set.
    m_equipedStones.clear();
    for (const JsonView list : section("equipments"))
        for (const JsonView equipment : list)
            for (int slot = 0; slot < SoulStoneSlots; ++slot)
                if (const std::uint64_t id = equipment["slot"][slot].asUInt64())
                    m_equipedStones.insert(id);
}

} // namespace qen
