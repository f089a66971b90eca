#include "data/StaticData.h"

#include "data/csv/Row.h"
#include "engine/io/Files.h"

#include <filesystem>

namespace qen {
namespace {

// The two settings files have no header: every row is a name, two cells for people, and a value.
constexpr int NameColumn = 0;
constexpr int ValueColumn = 3;

/// The key is the record's code, or the one field given, or the record's keyOf() of the two fields given.
template <typename Record, typename Key, typename... Fields>
void loadTable(Table<Record, Key>& table, const std::string& path, Fields... keyFields)
{
    table.clear();
    Row::forEach(path, [&](const Row& row) {
        Record record;
        record.read(row);
        Key key;
        if constexpr (sizeof...(Fields) == 0)
            key = record.code;
        else if constexpr (sizeof...(Fields) == 1)
            key = ((record.*keyFields), ...);
        else
            key = Record::keyOf(record.*keyFields...);
        table.add(key, std::move(record));
    });
}

} // namespace

// Out of line, so that the code for fifty tables is compiled once.
StaticData::StaticData() = default;
StaticData::~StaticData() = default;

void StaticData::loadData()
{
    loadData(Files::writableDir());
}

void StaticData::loadData(const std::string& directory)
{
    const auto csvPathFor = [&](const char* name) { return (std::filesystem::path(directory) / name).string(); };

    loadTable(m_actSwapMap, csvPathFor("swap.csv"));
    loadTable(m_periodrankRewardMap, csvPathFor("periodrank_reward.csv"), &Periodrank_reward::type,
              &Periodrank_reward::index);
    loadTable(m_exchangeMap, csvPathFor("exchange.csv"));
    loadServer_global(csvPathFor("server_global.csv"));
    loadTable(m_vipInfoMap, csvPathFor("vip.csv"), &VipInfo::level);
    loadTable(m_openMarkMap, csvPathFor("activity_open_mark.csv"), &OpenMark::day);
    loadTable(m_pointDescMap, csvPathFor("desc.csv"), &PointDesc::positon);
    loadTable(m_treasureKeyMap, csvPathFor("treasurebox_key.csv"));
    loadTable(m_treasureBoxMap, csvPathFor("treasurebox.csv"));
    loadTable(m_taskMap, csvPathFor("task.csv"));
    loadTable(m_talentMap, csvPathFor("talent.csv"));
    loadTable(m_talentCateMap, csvPathFor("talent_cate.csv"));
    loadTable(m_skillBookMap, csvPathFor("skillbook.csv"));
    loadTable(m_skillCateMap, csvPathFor("skill_cate.csv"));
    loadTable(m_skillMap, csvPathFor("skill.csv"));
    loadTable(m_shopItemMap, csvPathFor("shop.csv"));
    loadTable(m_rechargeMap, csvPathFor("recharge.csv"));
    loadTable(m_powerMedicineMap, csvPathFor("power_medicine.csv"));
    loadTable(m_monsterSoulMap, csvPathFor("stuff.csv"));
    loadTable(m_soulStoneMap, csvPathFor("soulstone.csv"));
    loadTable(m_soulStoneHuntMap, csvPathFor("soulstone_hunt.csv"), &SoulStone_hunt::pos);
    loadTable(m_soulStoneUpdateMap, csvPathFor("soulstone_update.csv"), &SoulStone_update::code,
              &SoulStone_update::level);
    loadTable(m_monsterMap, csvPathFor("monster.csv"));
    loadTable(m_lotteryMap, csvPathFor("lottery.csv"));
    loadTable(m_fragmentMap, csvPathFor("fragment.csv"));
    loadTable(m_equipmentUpdateMap, csvPathFor("equipment_update.csv"), &EquipmentUpdate::level);
    loadTable(m_equipmentMap, csvPathFor("equipment.csv"));
    loadEquipmentAttach(csvPathFor("equipment_attach.csv"));
    loadTable(m_equipmentSuitRecipeMap, csvPathFor("equipment_suit_recipe.csv"), &EquipmentSuitRecipe::qlty,
              &EquipmentSuitRecipe::bodyPos);
    loadTable(m_equipmentSuitEffectMap, csvPathFor("equipment_suit_effect.csv"), &EquipmentSuitEffect::qlty,
              &EquipmentSuitEffect::size);
    loadTable(m_worldNormalMap, csvPathFor("point_world.csv"));
    loadTable(m_mapNormalMap, csvPathFor("point_map.csv"));
    loadTable(m_pointNormalMap, csvPathFor("point.csv"));
    loadTable(m_buffMap, csvPathFor("buff.csv"));
    loadTable(m_effectDescMap, csvPathFor("effects_desc.csv"), &EffectDesc::type);
    loadTable(m_alimightyMap, csvPathFor("almighty.csv"));
    loadTable(m_mapActivityMap, csvPathFor("activity_point_map.csv"));
    loadTable(m_pointActivityMap, csvPathFor("activity_point.csv"));
    loadTable(m_pointChallengeMap, csvPathFor("challenge_point.csv"));
    loadTable(m_periodActivityMap, csvPathFor("periodactivity.csv"));
    loadTable(m_activityMarkMap, csvPathFor("activity_day_mark.csv"), &ActivityMark::day);
    loadTable(m_activityActiveMap, csvPathFor("activity_active_code.csv"));
    loadTable(m_playerBaseMap, csvPathFor("user_update.csv"), &PlayerBase::level);
    loadTable(m_roundSkillMap, csvPathFor("roundskill.csv"));
    loadTable(m_challengeRewardMap, csvPathFor("challenge_reward.csv"), &ChallengeReward::index);
    loadTable(m_battleDropMap, csvPathFor("battle_drop.csv"), &BattleDrop::plies);
    loadTable(m_marqueeMap, csvPathFor("marquee.csv"));
    loadBattleInfo(csvPathFor("battle.csv"));
}

void StaticData::loadServer_global(const std::string& path)
{
    m_serverGlobal.clear();
    Utility::parseCSV(path, [this](const CsvRow& row) {
        m_serverGlobal.add(std::string(row[NameColumn]), std::string(row[ValueColumn]));
    });
}

/// Also tells each equipment at which grades its slots open, so the equipment must be loaded first.
void StaticData::loadEquipmentAttach(const std::string& path)
{
    m_equipmentAttachMap.clear();
    Row::forEach(path, [this](const Row& row) {
        EquipmentAttach grade;
        grade.read(row);
        Equipment* equipment = m_equipmentMap.edit(row.number("code"));
        if (equipment && std::ssize(equipment->attachList) < grade.slot)
            equipment->attachList.push_back(grade.attach);
        const int key = grade.key;
        m_equipmentAttachMap.add(key, std::move(grade));
    });
}

void StaticData::loadBattleInfo(const std::string& path)
{
    m_reviveCny.clear();
    Utility::parseCSV(path, [this](const CsvRow& row) {
        if (row[NameColumn] == "reviveCny")
            m_reviveCny = parseIntList(row[ValueColumn]);
    });
}

const PointBase* StaticData::getPointByCode(int code) const
{
    if (const PointBase* stage = m_pointNormalMap.find(code))
        return stage;
    if (const PointBase* stage = m_pointActivityMap.find(code))
        return stage;
    return m_pointChallengeMap.find(code);
}

std::optional<int> StaticData::revivePrice(int alreadyBought) const
{
    if (alreadyBought < 0 || alreadyBought >= std::ssize(m_reviveCny))
        return std::nullopt;
    return m_reviveCny[alreadyBought];
}

const StaticData& tables()
{
    return StaticData::getInstance();
}

} // namespace qen
