/*
 * Loads the CSV files of one directory into the tables and answers the few lookups that need more
 * than one table or a range check. loadData() stores the directory, from which csvPathFor() builds
 * each path, and then runs the loaders one after another. Most loaders only name a file and a key
 * for loadTable(), which reads row by row. The two settings files and the equipment grades have
 * loops of their own. Since loading replaces the records, pointers obtained from the tables do not
 * outlive the next loadData().
 */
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
    // Table::add() keeps the first record of a key, so without this a reload would leave the old
    // values in place.
    table.clear();
    Row::forEach(path, [&](const Row& row) {
        Record record;
        record.read(row);
        // With &OpenMark::day the key is record.day; with type and index it is
        // Periodrank_reward::keyOf(type, index). The branches not taken are discarded at compile
        // time, so a record needs a code or a keyOf() only if its table uses it.
        Key key;
        if constexpr (sizeof...(Fields) == 0)
            key = record.code;
        else if constexpr (sizeof...(Fields) == 1)
            key = ((record.*keyFields), ...);
        else
            key = Record::keyOf(record.*keyFields...);
        // The key is a separate variable, so moving the record into the table cannot disturb it.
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
    // Must come before the loaders, since csvPathFor() reads it.
    m_directory = directory;
    loadAct_swap();
    loadPeriodrank_reward();
    loadExchange();
    loadServer_global();
    loadVipInfo();
    loadOpenMark();
    loadPointDesc();
    loadTreasureKey();
    loadTreasureBox();
    loadTask();
    loadTalent();
    loadTalentCate();
    loadSkillBook();
    loadSkillCate();
    loadSkill();
    loadShopItem();
    loadRecharge();
    loadPowerMedicine();
    loadMonsterSoul();
    loadSoulStone();
    loadSoulStone_hunt();
    loadSoulStone_update();
    loadMonster();
    loadLottery();
    loadFragment();
    loadEquipmentUpdate();
    // This drops the attachList entries that loadEquipmentAttach() wrote into the old records, so
    // the grades have to be read again after every reload of the equipment.
    loadEquipment();
    loadEquipmentAttach();
    loadEquipmentSuitRecipe();
    loadEquipmentSuitEffect();
    loadWorldNormal();
    loadMapNormal();
    loadPointNormal();
    loadBuff();
    loadEffectDesc();
    loadAlimighty();
    loadMapActivity();
    loadPointActivity();
    loadPointChallenge();
    loadPeriodActivity();
    loadActivityMark();
    loadActivityActive();
    loadPlayerBase();
    loadRoundSkill();
    loadChallengeReward();
    loadBattleDrop();
    loadMarquee();
    loadBattleInfo();
}

std::string StaticData::csvPathFor(const char* name) const
{
    return (std::filesystem::path(m_directory) / name).string();
}

void StaticData::loadAct_swap()
{
    // No key field is given, so the records are filed under their code.
    loadTable(m_actSwapMap, csvPathFor("swap.csv"));
}

void StaticData::loadPeriodrank_reward()
{
    // Neither field identifies a row alone: several rows may share a type as long as their index
    // differs.
    loadTable(m_periodrankRewardMap, csvPathFor("periodrank_reward.csv"), &Periodrank_reward::type,
              &Periodrank_reward::index);
}

void StaticData::loadExchange()
{
    loadTable(m_exchangeMap, csvPathFor("exchange.csv"));
}

void StaticData::loadVipInfo()
{
    loadTable(m_vipInfoMap, csvPathFor("vip.csv"), &VipInfo::level);
}

void StaticData::loadOpenMark()
{
    loadTable(m_openMarkMap, csvPathFor("activity_open_mark.csv"), &OpenMark::day);
}

void StaticData::loadPointDesc()
{
    // The key is text here, so lookups need the same spelling as the file's cell.
    loadTable(m_pointDescMap, csvPathFor("desc.csv"), &PointDesc::positon);
}

void StaticData::loadTreasureKey()
{
    loadTable(m_treasureKeyMap, csvPathFor("treasurebox_key.csv"));
}

void StaticData::loadTreasureBox()
{
    loadTable(m_treasureBoxMap, csvPathFor("treasurebox.csv"));
}

void StaticData::loadTask()
{
    loadTable(m_taskMap, csvPathFor("task.csv"));
}

void StaticData::loadTalent()
{
    loadTable(m_talentMap, csvPathFor("talent.csv"));
}

void StaticData::loadTalentCate()
{
    loadTable(m_talentCateMap, csvPathFor("talent_cate.csv"));
}

void StaticData::loadSkillBook()
{
    loadTable(m_skillBookMap, csvPathFor("skillbook.csv"));
}

void StaticData::loadSkillCate()
{
    loadTable(m_skillCateMap, csvPathFor("skill_cate.csv"));
}

void StaticData::loadSkill()
{
    loadTable(m_skillMap, csvPathFor("skill.csv"));
}

void StaticData::loadShopItem()
{
    loadTable(m_shopItemMap, csvPathFor("shop.csv"));
}

void StaticData::loadRecharge()
{
    loadTable(m_rechargeMap, csvPathFor("recharge.csv"));
}

void StaticData::loadPowerMedicine()
{
    loadTable(m_powerMedicineMap, csvPathFor("power_medicine.csv"));
}

void StaticData::loadMonsterSoul()
{
    // The file goes by another name than the table, as does the list of these items in the
    // "player.getInit" reply, "stuffs".
    loadTable(m_monsterSoulMap, csvPathFor("stuff.csv"));
}

void StaticData::loadSoulStone()
{
    loadTable(m_soulStoneMap, csvPathFor("soulstone.csv"));
}

void StaticData::loadSoulStone_hunt()
{
    loadTable(m_soulStoneHuntMap, csvPathFor("soulstone_hunt.csv"), &SoulStone_hunt::pos);
}

void StaticData::loadSoulStone_update()
{
    // A stone has one row per level, so the code alone would keep only the first of them.
    loadTable(m_soulStoneUpdateMap, csvPathFor("soulstone_update.csv"), &SoulStone_update::code,
              &SoulStone_update::level);
}

void StaticData::loadMonster()
{
    loadTable(m_monsterMap, csvPathFor("monster.csv"));
}

void StaticData::loadLottery()
{
    loadTable(m_lotteryMap, csvPathFor("lottery.csv"));
}

void StaticData::loadFragment()
{
    loadTable(m_fragmentMap, csvPathFor("fragment.csv"));
}

void StaticData::loadEquipmentUpdate()
{
    loadTable(m_equipmentUpdateMap, csvPathFor("equipment_update.csv"), &EquipmentUpdate::level);
}

void StaticData::loadEquipment()
{
    loadTable(m_equipmentMap, csvPathFor("equipment.csv"));
}

void StaticData::loadEquipmentSuitRecipe()
{
    // One row per pair of quality and body position.
    loadTable(m_equipmentSuitRecipeMap, csvPathFor("equipment_suit_recipe.csv"), &EquipmentSuitRecipe::qlty,
              &EquipmentSuitRecipe::bodyPos);
}

void StaticData::loadEquipmentSuitEffect()
{
    // One row per pair of quality and size, so a suit can have several effects at different sizes.
    loadTable(m_equipmentSuitEffectMap, csvPathFor("equipment_suit_effect.csv"), &EquipmentSuitEffect::qlty,
              &EquipmentSuitEffect::size);
}

void StaticData::loadWorldNormal()
{
    loadTable(m_worldNormalMap, csvPathFor("point_world.csv"));
}

void StaticData::loadMapNormal()
{
    loadTable(m_mapNormalMap, csvPathFor("point_map.csv"));
}

void StaticData::loadPointNormal()
{
    loadTable(m_pointNormalMap, csvPathFor("point.csv"));
}

void StaticData::loadBuff()
{
    loadTable(m_buffMap, csvPathFor("buff.csv"));
}

void StaticData::loadEffectDesc()
{
    loadTable(m_effectDescMap, csvPathFor("effects_desc.csv"), &EffectDesc::type);
}

void StaticData::loadAlimighty()
{
    loadTable(m_alimightyMap, csvPathFor("almighty.csv"));
}

void StaticData::loadMapActivity()
{
    loadTable(m_mapActivityMap, csvPathFor("activity_point_map.csv"));
}

void StaticData::loadPointActivity()
{
    loadTable(m_pointActivityMap, csvPathFor("activity_point.csv"));
}

void StaticData::loadPointChallenge()
{
    loadTable(m_pointChallengeMap, csvPathFor("challenge_point.csv"));
}

void StaticData::loadPeriodActivity()
{
    loadTable(m_periodActivityMap, csvPathFor("periodactivity.csv"));
}

void StaticData::loadActivityMark()
{
    loadTable(m_activityMarkMap, csvPathFor("activity_day_mark.csv"), &ActivityMark::day);
}

void StaticData::loadActivityActive()
{
    loadTable(m_activityActiveMap, csvPathFor("activity_active_code.csv"));
}

void StaticData::loadPlayerBase()
{
    // One row per level; if a level is repeated, the first row counts.
    loadTable(m_playerBaseMap, csvPathFor("user_update.csv"), &PlayerBase::level);
}

void StaticData::loadRoundSkill()
{
    loadTable(m_roundSkillMap, csvPathFor("roundskill.csv"));
}

void StaticData::loadChallengeReward()
{
    loadTable(m_challengeRewardMap, csvPathFor("challenge_reward.csv"), &ChallengeReward::index);
}

void StaticData::loadBattleDrop()
{
    loadTable(m_battleDropMap, csvPathFor("battle_drop.csv"), &BattleDrop::plies);
}

void StaticData::loadMarquee()
{
    loadTable(m_marqueeMap, csvPathFor("marquee.csv"));
}

void StaticData::loadServer_global()
{
    m_serverGlobal.clear();
    Utility::parseCSV(csvPathFor("server_global.csv"), [this](const CsvRow& row) { onLoadServerl_global(row); });
}

void StaticData::onLoadServerl_global(const CsvRow& row)
{
    // Every row is stored as text, whatever its name, and intSetting() converts on each call. If a
    // name is repeated, the first row counts.
    m_serverGlobal.add(std::string(row[NameColumn]), std::string(row[ValueColumn]));
}

/// Also tells each equipment at which grades its slots open, so the equipment must be loaded first.
void StaticData::loadEquipmentAttach()
{
    m_equipmentAttachMap.clear();
    Row::forEach(csvPathFor("equipment_attach.csv"), [this](const Row& row) {
        EquipmentAttach grade;
        grade.read(row);
        // Null when no equipment has this code; the grade still enters its own table below.
        Equipment* equipment = m_equipmentMap.edit(row.number("code"));
        // Entry n of attachList is the grade at which slot n + 1 opens. Rows with grades 1, 2, 3,
        // 4 and slots 0, 1, 1, 2 give {2, 4}: only a row whose slot exceeds the entries so far
        // adds one. This relies on the rows of an equipment standing in ascending order of grade.
        if (equipment && std::ssize(equipment->attachList) < grade.slot)
            equipment->attachList.push_back(grade.attach);
        // Read before the move, so the call does not take its key from a record that is being
        // moved from.
        const int key = grade.key;
        m_equipmentAttachMap.add(key, std::move(grade));
    });
}

void StaticData::loadBattleInfo()
{
    // Emptied first, so that a file without a reviveCny row leaves no revive for sale instead of
    // the old prices.
    m_reviveCny.clear();
    Utility::parseCSV(csvPathFor("battle.csv"), [this](const CsvRow& row) { onLoadBattleInfo(row); });
}

void StaticData::onLoadBattleInfo(const CsvRow& row)
{
    // Rows with other names are ignored. Unlike in the settings table, a repeated row replaces the
    // earlier one.
    if (row[NameColumn] == "reviveCny")
        m_reviveCny = parseIntList(row[ValueColumn]);
}

const PointBase* StaticData::getPointByCode(int code) const
{
    // find() rather than [], because [] answers a missing code with a blank record and the search
    // would stop here. A code used in several tables yields the normal stage.
    if (const PointBase* stage = m_pointNormalMap.find(code))
        return stage;
    if (const PointBase* stage = m_pointActivityMap.find(code))
        return stage;
    return m_pointChallengeMap.find(code);
}

std::optional<int> StaticData::revivePrice(int alreadyBought) const
{
    // The number already bought is the index of the next price. With prices {10, 20, 30}, 0 gives
    // 10, 2 gives 30, and 3 gives nothing. An empty list gives nothing for any number.
    if (alreadyBought < 0 || alreadyBought >= std::ssize(m_reviveCny))
        return std::nullopt;
    return m_reviveCny[alreadyBought];
}

const StaticData& tables()
{
    // Const, so that callers can read the shared tables but not add to or clear them.
    return StaticData::getInstance();
}

} // namespace qen
