// The store's equipment: what is worn, and the names and texts of suits.
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "data/player/DataManager.h"

namespace qen {
namespace {

// A single piece makes no suit, so both suit texts start at size 2 and run up to BodyPositions.
constexpr int SmallestSuit = 2;
constexpr int LowestSuitQuality = 2;
constexpr const char* UnreachedColour = "[#c8dbff]";
constexpr const char* ReachedColour = "[#FFEA00]";

const EquipmentSuitEffect& suitEffect(int qlty, int size)
{
    return tables().m_equipmentSuitEffectMap[EquipmentSuitEffect::keyOf(qlty, size)];
}

// The colour is opened here but not closed: the caller appends "[#]", which lets getSuitUpdateDesc
// put a second colour on the same line.
std::string effectLine(const char* colour, int size, const EffectDesc& desc, int value)
{
    return colour + text("suit_have_n", size) + desc.format(desc.desc, value);
}

} // namespace

// A position out of range gets nowhere(), which is emptied at each call, so whatever is written
// there is lost.
Json::Value& DataManager::equipmentsAt(int bodyPos)
{
    if (bodyPos < 0 || bodyPos >= BodyPositions)
        return nowhere();
    Json::Value& lists = (*this)["equipments"];
    // Pads the section until every body position has a list. With four lists present, two empty
    // ones are added, and lists[5] is then in range.
    while (!lists.isArray() || lists.size() < BodyPositions)
        appendTo(lists, Json::arrayValue);
    return lists[bodyPos];
}

// Worn pieces count too, because they stay in these lists and "wears" only refers to them by id.
int DataManager::getGoodsCount() const
{
    int count = 0;
    for (const JsonView list : section("equipments"))
        count += list.size();
    return count;
}

JsonView DataManager::findEquipment(std::uint64_t id) const
{
    for (const JsonView list : section("equipments"))
        if (const int index = indexOfId(list, id); index >= 0)
            return list[index];
    return {};
}

JsonView DataManager::wornEquipment(int bodyPos) const
{
    const JsonView list = section("equipments")[bodyPos];
    const std::uint64_t id = attribute("wears")[bodyPos].asUInt64();
    // Id 0 marks an empty position, so it is answered before the list is searched.
    return id == 0 ? JsonView() : list[indexOfId(list, id)];
}

bool DataManager::isWeared(JsonView equipment) const
{
    // A piece that is only on show has no id, and an empty position wears id 0: those are no match.
    const Equipment* record = tables().m_equipmentMap.find(codeOf(equipment));
    return record && idOf(equipment) != 0 && idOf(equipment) == attribute("wears")[record->bodyPos].asUInt64();
}

// The quality comes from the table and the suit value from the piece. The match is exact: with
// three plain and one upgraded piece of quality 3 worn, (3, Suit::Piece) gives 3 and (3,
// Suit::Upgraded) gives 1.
int DataManager::countSuit(int qlty, int suit) const
{
    int count = 0;
    for (int bodyPos = 0; bodyPos < BodyPositions; ++bodyPos) {
        const JsonView worn = wornEquipment(bodyPos);
        count += !worn.isNull() && tables().m_equipmentMap[codeOf(worn)].qlty == qlty && worn["suit"].asInt() == suit;
    }
    return count;
}

std::string DataManager::getEquipFullName(JsonView equipment)
{
    const Equipment& record = tables().m_equipmentMap[codeOf(equipment)];
    const auto& recipe = tables().m_equipmentSuitRecipeMap[EquipmentSuitRecipe::keyOf(record.qlty, record.bodyPos)];
    switch (equipment["suit"].asInt()) {
    case Suit::Piece: return recipe.name + record.name;
    case Suit::Upgraded: return recipe.updateName + record.name;
    default: return record.name;
    }
}

// With 3 pieces worn, the lines for sizes 2 and 3 are lit and those for 4 to 6 are not. A quality
// below LowestSuitQuality gives an empty text, as the loop never starts.
std::string DataManager::getSuitDesc(int qlty, int worn, bool upgraded)
{
    std::string lines;
    for (int size = SmallestSuit; qlty >= LowestSuitQuality && size <= BodyPositions; ++size) {
        const EquipmentSuitEffect& suit = suitEffect(qlty, size);
        for (const Effect& effect : upgraded ? suit.updateEffects : suit.effects)
            if (const EffectDesc* desc = tables().m_effectDescMap.find(effect.type))
                lines += effectLine(worn < size ? UnreachedColour : ReachedColour, size, *desc, effect.value) + "[#]\n";
    }
    return lines;
}

std::string DataManager::getSuitUpdateDesc(int qlty)
{
    std::string lines;
    for (int size = SmallestSuit; qlty >= LowestSuitQuality && size <= BodyPositions; ++size) {
        const EquipmentSuitEffect& suit = suitEffect(qlty, size);
        for (std::size_t index = 0; index < suit.effects.size(); ++index) {
            const Effect& effect = suit.effects[index];
            const EffectDesc* desc = tables().m_effectDescMap.find(effect.type);
            if (!desc)
                continue;
            // Effects are paired by their position in the two lists. One without a partner is
            // paired with itself and shows a gain of 0.
            const Effect& upgraded = index < suit.updateEffects.size() ? suit.updateEffects[index] : effect;
            // Subtracted in 64 bits, since the difference of two ints can overflow an int.
            const auto gain = static_cast<int>(std::int64_t{upgraded.value} - effect.value);
            lines += effectLine(UnreachedColour, size, *desc, effect.value);
            lines += desc->format(desc->isInTenths() ? "[#][#9cff00](+%.1f%%)[#]\n" : "[#][#9cff00](+%d)[#]\n", gain);
        }
    }
    return lines;
}

// Only replaces, never adds: an id that is not in the list changes nothing. An unknown code
// searches the empty list, so the index is -1 and the null record is not touched.
void DataManager::replaceEquipment(JsonView equipment)
{
    const Equipment* record = tables().m_equipmentMap.find(codeOf(equipment));
    Json::Value& list = record ? equipmentsAt(record->bodyPos) : nowhere();
    if (const int index = indexOfId(list, idOf(equipment)); index >= 0) {
        list[index] = equipment.value();
        resortEquipments(record->bodyPos);
    }
}

// The cached keys must go first, or equipmentSortRule would reuse them. The new keys ask isWeared,
// so "wears" has to be up to date before this call.
void DataManager::resortEquipments(int bodyPos)
{
    Json::Value& list = equipmentsAt(bodyPos);
    for (Json::Value& equipment : list)
        if (equipment.isObject())
            equipment.removeMember("hashcode");
    sort(list, &DataManager::equipmentSortRule);
}

} // namespace qen
