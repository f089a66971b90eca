// The game's configuration: one table per CSV file of the downloaded package, and its settings. Screens read the
// shared instance through tables(); another instance, such as the server's, has nothing in common with it.
#pragma once

#include "data/Table.h"
#include "data/records/GrowthRecords.h"
#include "data/records/ItemRecords.h"
#include "data/records/ShopRecords.h"
#include "data/records/StageRecords.h"
#include "engine/io/Singleton.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qen {

struct CsvRow;

class StaticData : public Singleton<StaticData> {
public:
    StaticData();
    ~StaticData();

    /// Replaces everything with the files in the writable directory. The table of a missing file is empty.
    void loadData();
    void loadData(const std::string& directory);

    /// Searches the normal, the activity and the challenge stages, in that order; null when none has the code.
    const PointBase* getPointByCode(int code) const;

    /// A setting that the file lacks is empty, 0 or no items.
    const std::string& setting(const std::string& name) const { return m_serverGlobal[name]; }
    int intSetting(const std::string& name) const { return toInt(setting(name)); }
    static void setItems(std::vector<SubItem>& list, std::string_view cell) { list = parseItems(cell); }
    /// The diamonds that the next revive costs, if there is a next one.
    std::optional<int> revivePrice(int alreadyBought) const;

    // Every table is keyed by code unless it says otherwise.
    Table<std::string, std::string> m_serverGlobal; ///< By name.
    Table<Periodrank_reward> m_periodrankRewardMap; ///< By keyOf(type, index).
    Table<Act_swap> m_actSwapMap;
    Table<OpenMark> m_openMarkMap;                ///< By day.
    Table<PointDesc, std::string> m_pointDescMap; ///< By positon.
    Table<Exchange> m_exchangeMap;
    Table<VipInfo> m_vipInfoMap; ///< By level.
    Table<TreasureKey> m_treasureKeyMap;
    Table<TreasureBox> m_treasureBoxMap;
    Table<Task> m_taskMap;
    Table<Talent> m_talentMap;
    Table<TalentCate> m_talentCateMap;
    Table<SkillBook> m_skillBookMap;
    Table<SkillCate> m_skillCateMap;
    Table<Skill> m_skillMap;
    Table<ShopItem> m_shopItemMap;
    Table<Recharge> m_rechargeMap;
    Table<PowerMedicine> m_powerMedicineMap;
    Table<MonsterSoul> m_monsterSoulMap;
    Table<SoulStone> m_soulStoneMap;
    Table<SoulStone_hunt> m_soulStoneHuntMap;                  ///< By pos.
    Table<SoulStone_update, std::string> m_soulStoneUpdateMap; ///< By keyOf(code, level).
    Table<Monster> m_monsterMap;
    Table<Lottery> m_lotteryMap;
    Table<Fragment> m_fragmentMap;
    Table<EquipmentUpdate> m_equipmentUpdateMap; ///< By level.
    Table<EquipmentAttach> m_equipmentAttachMap; ///< By keyOf(code, attach).
    Table<Equipment> m_equipmentMap;
    Table<EquipmentSuitRecipe> m_equipmentSuitRecipeMap; ///< By keyOf(qlty, bodyPos).
    Table<EquipmentSuitEffect> m_equipmentSuitEffectMap; ///< By keyOf(qlty, size).
    Table<WorldNormal> m_worldNormalMap;
    Table<MapNormal> m_mapNormalMap;
    Table<PointNormal> m_pointNormalMap;
    Table<Buff> m_buffMap;
    Table<EffectDesc> m_effectDescMap; ///< By type.
    Table<Alimighty> m_alimightyMap;
    Table<MapActivity> m_mapActivityMap;
    Table<PointActivity> m_pointActivityMap;
    Table<PointChallenge> m_pointChallengeMap;
    Table<PeriodActivity> m_periodActivityMap;
    Table<ActivityMark> m_activityMarkMap; ///< By day.
    Table<ActivityActive> m_activityActiveMap;
    Table<PlayerBase> m_playerBaseMap; ///< By level.
    Table<RoundSkill> m_roundSkillMap;
    Table<ChallengeReward> m_challengeRewardMap; ///< By index.
    Table<BattleDrop> m_battleDropMap;           ///< By plies.
    Table<Marquee> m_marqueeMap;
    std::vector<int> m_reviveCny;

private:
    /// The file of that name in the directory being loaded.
    std::string csvPathFor(const char* name) const;

    // One loader per file, in load order; each empties its table and reads the file again.
    void loadAct_swap();
    void loadPeriodrank_reward();
    void loadExchange();
    void loadServer_global();
    void loadVipInfo();
    void loadOpenMark();
    void loadPointDesc();
    void loadTreasureKey();
    void loadTreasureBox();
    void loadTask();
    void loadTalent();
    void loadTalentCate();
    void loadSkillBook();
    void loadSkillCate();
    void loadSkill();
    void loadShopItem();
    void loadRecharge();
    void loadPowerMedicine();
    void loadMonsterSoul();
    void loadSoulStone();
    void loadSoulStone_hunt();
    void loadSoulStone_update();
    void loadMonster();
    void loadLottery();
    void loadFragment();
    void loadEquipmentUpdate();
    void loadEquipment();
    void loadEquipmentAttach();
    void loadEquipmentSuitRecipe();
    void loadEquipmentSuitEffect();
    void loadWorldNormal();
    void loadMapNormal();
    void loadPointNormal();
    void loadBuff();
    void loadEffectDesc();
    void loadAlimighty();
    void loadMapActivity();
    void loadPointActivity();
    void loadPointChallenge();
    void loadPeriodActivity();
    void loadActivityMark();
    void loadActivityActive();
    void loadPlayerBase();
    void loadRoundSkill();
    void loadChallengeReward();
    void loadBattleDrop();
    void loadMarquee();
    void loadBattleInfo();

    // The two settings files have rows of their own; every other table has its record's read().
    void onLoadServerl_global(const CsvRow& row);
    void onLoadBattleInfo(const CsvRow& row);

    std::string m_directory;
};

/// The client's configuration, as in `tables().m_skillMap[code].desc`.
const StaticData& tables();

} // namespace qen
