// The sections, and how the first reply of a session is arranged into them.
#include "data/player/DataManager.h"

#include "data/Items.h"
#include "data/StaticData.h"

#include <map>

namespace qen {
namespace {

bool isAccepted(JsonView reply)
{
    return reply.isObject() && reply["rc"].asInt() == 0;
}

Json::Value learntOrDemoTalent(JsonView learnt, const TalentCate& cate)
{
    for (const JsonView talent : learnt)
        if (asCode(talent["cate"]) == cate.code)
            return talent.value();
    // Codes are written as text, and the demo flag marks an entry that the player has not learnt.
    Json::Value demo;
    demo["cate"] = std::to_string(cate.code);
    demo["code"] = std::to_string(cate.initTalent);
    demo["demo"] = true;
    return demo;
}

} // namespace

bool DataManager::appendInitData(JsonView reply)
{
    // A refused reply leaves the store as it was, because it is cleared only after this check.
    if (!isAccepted(reply) || !reply["data"].isObject())
        return false;
    classifyInitData(reply["data"]);
    return true;
}

bool DataManager::holdsHero(JsonView data)
{
    return data["player"].isObject() && data["player"]["level"].asInt() > 0;
}

bool DataManager::appendData(std::string_view name, JsonView reply)
{
    // The data replaces the section as it came, without the grouping and sorting of
    // appendInitData().
    if (!isAccepted(reply))
        return false;
    (*this)[name] = reply["data"].value();
    return true;
}

void DataManager::classifyInitData(JsonView data)
{
    // classifyPoints() and classifyBag() append to lists, so what an earlier reply left would
    // otherwise mix with the new entries.
    clear();
    (*this)["attribute"] = data["player"].value();
    classifyPoints(data["points"]);
    // Must follow classifyPoints(), which sorts everything two levels down in "points" as lists of
    // stages; the activity entries added here are objects.
    classifyActivityMaps(data["activityPoints"]);
    addSkills(data["skills"]);
    (*this)["talents"] = data["talents"].value();
    // Reads the raw talents just stored and replaces them with the pages.
    clssifyTalents();
    classifyBag(data);
    (*this)["soulstones"] = data["soulstones"].value();
}

/// Groups the progress of normal stages by world and map, and that of hard stages under "hard" by world.
void DataManager::classifyPoints(JsonView points)
{
    constexpr std::size_t ShortestNormalCode = 7;
    Json::Value& groups = (*this)["points"];
    for (const JsonView progress : points) {
        const std::string code = codeTextOf(progress);
        // The length of the code tells the kind: six characters or fewer is an activity stage,
        // kept by its code; seven or more is looked up in the normal table, and dropped if it is
        // not there.
        if (code.size() < ShortestNormalCode) {
            (*this)["activityPoints"][code] = progress.value();
        } else if (const PointNormal* stage = tables().m_pointNormalMap.find(toInt(code))) {
            // A normal stage of world 2, map 3 goes to ["2"]["3"]; any other type in world 2 goes
            // to ["hard"]["2"].
            const std::string world = std::to_string(stage->world);
            const bool normal = stage->type == PointType::Normal;
            (normal ? groups[world][std::to_string(stage->map)] : groups["hard"][world]).append(progress.value());
        }
    }
    for (Json::Value& group : groups)
        for (Json::Value& stages : group)
            sort(stages, &DataManager::pointSortRule);
}

void DataManager::classifyActivityMaps(JsonView maps)
{
    Json::Value& byCode = (*this)["points"]["activity"];
    for (const JsonView map : maps) {
        Json::Value& entry = byCode[codeTextOf(map)];
        entry["playTimes"] = map["playTimes"].value();
        entry["points"] = Json::Value();
        entry["buyTimes"] = map["buyTimes"].value();
    }
    // isMember() keeps maps that the reply lacks from being created by the [] that follows.
    for (const PointActivity& stage : tables().m_pointActivityMap)
        if (const std::string map = std::to_string(stage.map); byCode.isMember(map))
            byCode[map]["points"].append(stage.code);
}

void DataManager::classifyBag(JsonView data)
{
    for (const BagKind& kind : BagKinds) {
        if (kind.type == ItemType::Equipment)
            continue;
        (*this)[kind.section] = data[kind.initMember].value();
        sort((*this)[kind.section], bagSortRule(kind.type));
    }

    // A piece whose code the table lacks has no body position and is dropped.
    for (const JsonView equipment : data["equipments"])
        if (const Equipment* record = tables().m_equipmentMap.find(codeOf(equipment)))
            equipmentsAt(record->bodyPos).append(equipment.value());
    for (int bodyPos = 0; bodyPos < BodyPositions; ++bodyPos)
        sort(equipmentsAt(bodyPos), &DataManager::equipmentSortRule);
}

/// One entry per category: the player's own skill, or a placeholder with id 0 for one that can still be learnt.
void DataManager::addSkills(JsonView owned)
{
    std::map<int, JsonView> ownedByCate;
    // emplace() keeps the first skill of a category and ignores later ones.
    for (const JsonView skill : owned)
        ownedByCate.emplace(Skill::cateOf(codeOf(skill)), skill);

    Json::Value& skills = (*this)["skills"] = Json::arrayValue;
    for (const Skill& skill : tables().m_skillMap) {
        // Only level 1 records are walked, so a category's higher levels do not add it again.
        if (Skill::levelOf(skill.code) != 1)
            continue;
        const int cateCode = Skill::cateOf(skill.code);
        const SkillCate* cate = tables().m_skillCateMap.find(cateCode);
        if (const auto own = ownedByCate.find(cateCode); own != ownedByCate.end()) {
            skills.append(own->second.value());
        } else if (cate && cate->belong == 0) {
            // Only categories with belong 0 get a placeholder; others appear just when owned.
            Json::Value& placeholder = skills.append(Json::objectValue);
            placeholder["id"] = 0;
            placeholder["code"] = std::to_string(skill.code);
        }
    }
    sort(skills, &DataManager::skillsSortRule);
}

void DataManager::clssifyTalents()
{
    // Built aside, since the loop still reads the learnt talents from the section that it
    // replaces. A talent whose category is not in the table is lost.
    Json::Value pages;
    for (const TalentCate& cate : tables().m_talentCateMap)
        pages[cate.page].append(learntOrDemoTalent(section("talents")[cate.page], cate));
    (*this)["talents"] = std::move(pages);
}

int DataManager::findIndexOfValue(JsonView array, std::string_view key, std::string_view text)
{
    // The first match wins, and an element without the key never matches, not even an empty text.
    for (int index = 0; index < array.size(); ++index)
        if (array[index].has(key) && asCodeText(array[index][key]) == text)
            return index;
    return -1;
}

JsonView DataManager::findById(std::string_view name, std::uint64_t id) const
{
    return section(name)[indexOfId(section(name), id)];
}

JsonView DataManager::findByCode(std::string_view name, int code) const
{
    return section(name)[indexOfCode(section(name), code)];
}

} // namespace qen
