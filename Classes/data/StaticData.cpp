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
    const auto path = [&](const char* name) { return (std::filesystem::path(directory) / name).string(); };

    loadTable(m_actSwapMap, path("swap.csv"));
    loadTable(m_periodrankRewardMap, path("periodrank_reward.csv"), &Periodrank_reward::type,
              &Periodrank_reward::index);
    loadTable(m_exchangeMap, path("exchange.csv"));
    loadServer_global(path("server_global.csv"));
    loadTable(m_vipInfoMap, path("vip.csv"), &VipInfo::level);
    loadTable(m_openMarkMap, path("activity_open_mark.csv"), &OpenMark::day);
    loadTable(m_pointDescMap, path("desc.csv"), &PointDesc::positon);
    loadTable(m_treasureKeyMap, path("treasurebox_key.csv"));
    loadTable(m_treasureBoxMap, path("treasurebox.csv"));
    loadTable(m_taskMap, path("task.csv"));
    loadTable(m_talentMap, path("talent.csv"));
    loadTable(m_talentCateMap, path("talent_cate.csv"));
    loadTable(m_skillBookMap, path("skillbook.csv"));
    loadTable(m_skillCateMap, path("skill_cate.csv"));
    loadTable(m_skillMap, path("skill.csv"));
    loadTable(m_shopItemMap, path("shop.csv"));
    loadTable(m_rechargeMap, path("recharge.csv"));
    loadTable(m_powerMedicineMap, path("power_medicine.csv"));
    loadTable(m_monsterSoulMap, path("stuff.csv"));
    loadTable(m_soulStoneMap, path("soulstone.csv"));
    loadTable(m_soulStoneHuntMap, path("soulstone_hunt.csv"), &SoulStone_hunt::pos);
    loadTable(m_soulStoneUpdateMap, path("soulstone_update.csv"), &SoulStone_update::code, &SoulStone_update::level);
    loadTable(m_monsterMap, path("monster.csv"));
    loadTable(m_lotteryMap, path("lottery.csv"));
    loadTable(m_fragmentMap, path("fragment.csv"));
    loadTable(m_equipmentUpdateMap, path("equipment_update.csv"), &EquipmentUpdate::level);
    loadTable(m_equipmentMap, path("equipment.csv"));
    loadEquipmentAttach(path("equipment_attach.csv"));
    loadTable(m_equipmentSuitRecipeMap, path("equipment_suit_recipe.csv"), &EquipmentSuitRecipe::qlty,
              &EquipmentSuitRecipe::bodyPos);
    loadTable(m_equipmentSuitEffectMap, path("equipment_suit_effect.csv"), &EquipmentSuitEffect::qlty,
              &EquipmentSuitEffect::size);
    loadTable(m_worldNormalMap, path("point_world.csv"));
    loadTable(m_mapNormalMap, path("point_map.csv"));
    loadTable(m_pointNormalMap, path("point.csv"));
    loadTable(m_buffMap, path("buff.csv"));
    loadTable(m_effectDescMap, path("effects_desc.csv"), &EffectDesc::type);
    loadTable(m_alimightyMap, path("almighty.csv"));
    loadTable(m_mapActivityMap, path("activity_point_map.csv"));
    loadTable(m_pointActivityMap, path("activity_point.csv"));
    loadTable(m_pointChallengeMap, path("challenge_point.csv"));
    loadTable(m_periodActivityMap, path("periodactivity.csv"));
    loadTable(m_activityMarkMap, path("activity_day_mark.csv"), &ActivityMark::day);
    loadTable(m_activityActiveMap, path("activity_active_code.csv"));
    loadTable(m_playerBaseMap, path("user_update.csv"), &PlayerBase::level);
    loadTable(m_roundSkillMap, path("roundskill.csv"));
    loadTable(m_challengeRewardMap, path("challenge_reward.csv"), &ChallengeReward::index);
    loadTable(m_battleDropMap, path("battle_drop.csv"), &BattleDrop::plies);
    loadTable(m_marqueeMap, path("marquee.csv"));
    loadBattleInfo(path("battle.csv"));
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
