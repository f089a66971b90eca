// The game's own tables, as baked: everything that one of them names is there.
#include "data/Items.h"
#include "data/StaticData.h"
#include "data/csv/Row.h"
#include "engine/io/Files.h"
#include "engine/io/Format.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace qen {
namespace {

std::string configDir()
{
    // Ends in a slash, since callers append the file name directly.
    return Files::installDir() + "served/config/";
}

/// The text in a column, for each record of a table.
std::vector<std::string> column(const std::string& table, std::string_view name)
{
    std::vector<std::string> cells;
    // The row reader gives the first cell for a column it does not know, so a misspelt name here
    // would check the codes without complaint.
    Row::forEach(configDir() + table + ".csv", [&](const Row& row) { cells.emplace_back(row.cell(name)); });
    EXPECT_FALSE(cells.empty()) << table;
    return cells;
}

// Loads the complete set of tables anew for each test. The helpers below are const and answer
// questions that span several tables.
class ShippedTablesTest : public testing::Test {
protected:
    ShippedTablesTest() { m_data.loadData(configDir()); }

    bool exists(const SubItem& item) const
    {
        // Amount-only types carry no code to look up, and a bag is accepted by its type. The rest
        // must be known to the same description lookup that the game data offers. An amount of
        // zero or less fails for every type.
        return item.amount > 0 && (isAmountOnly(item.type) || item.type == ItemType::Bag ||
                                   describeItem(m_data, item.type, item.code).known);
    }

    bool drops(const PointBase& stage, ItemType type, int code) const
    {
        // Type and code must both match, since the same code can occur under different types. The
        // amount does not matter.
        return std::ranges::any_of(m_data.m_monsterMap[stage.monster].drops,
                                   [&](const SubItem& drop) { return drop.type == type && drop.code == code; });
    }

    /// For equipment and skill books, whose pop-ups tell where to find them.
    void expectSources(ItemType type, const auto& item) const
    {
        SCOPED_TRACE(item.name);
        // Quality 1 needs no fragment. Above it, the fragment named as the source must lead back
        // to this very item.
        EXPECT_TRUE(item.qlty == 1 || m_data.m_fragmentMap[item.sourceFragment].itemCode == item.code);
        std::vector<int> stages;
        for (const PointNormal& stage : m_data.m_pointNormalMap) {
            // A stage counts once, even if its monster drops both the item and its fragment.
            if (drops(stage, type, item.code) || drops(stage, ItemType::Fragment, item.sourceFragment))
                stages.push_back(stage.code);
        }
        // The lists must agree in order as well, which is the order of the stage table.
        EXPECT_EQ(item.sourcePoints, stages);
    }

    std::vector<PointBase> allStages() const
    {
        // Copies the stages as PointBase, so just the fields that the three kinds share survive.
        // Checks that need "next" or "world" have to use the normal stage map itself.
        std::vector<PointBase> stages(m_data.m_pointNormalMap.begin(), m_data.m_pointNormalMap.end());
        stages.insert(stages.end(), m_data.m_pointActivityMap.begin(), m_data.m_pointActivityMap.end());
        stages.insert(stages.end(), m_data.m_pointChallengeMap.begin(), m_data.m_pointChallengeMap.end());
        return stages;
    }

    StaticData m_data;
};

// A comma in an unquoted text shifts every cell after it.
TEST_F(ShippedTablesTest, EveryRowFitsItsHeader)
{
    for (const auto& file : std::filesystem::directory_iterator(configDir())) {
        const std::string path = file.path();
        // In this file everything after the first comma is text, further commas included, so its
        // lines have no fixed number of cells.
        if (path.ends_with("InfoMap.csv"))
            continue;
        int columns = 0;
        Utility::parseCSV(path, [&](const CsvRow& row) {
            // Row 0 sets the width for the rest. Blank lines take up numbers, so a file that
            // starts with one leaves the width at 0 and its rows fail.
            if (row.number == 0)
                columns = row.size();
            EXPECT_EQ(row.size(), columns) << path << " row " << row.number;
        });
    }
}

TEST_F(ShippedTablesTest, ItemListsNameRealItems)
{
    // Pairs of table and column. A table comes twice when two of its columns hold item lists, and
    // a new list column has to be added here to be covered.
    const std::vector<std::pair<std::string, std::string>> lists = {{"activity_active_code", "rewards"},
                                                                    {"activity_day_mark", "rewards"},
                                                                    {"activity_open_mark", "rewards"},
                                                                    {"activity_point", "rewardTips"},
                                                                    {"challenge_point", "rewardTips"},
                                                                    {"challenge_reward", "rewards"},
                                                                    {"desc", "rewards"},
                                                                    {"equipment_attach", "stuffs"},
                                                                    {"equipment_suit_recipe", "stuffs"},
                                                                    {"equipment_suit_recipe", "updateStuffs"},
                                                                    {"exchange", "rewards"},
                                                                    {"monster", "drops"},
                                                                    {"periodactivity", "rewards"},
                                                                    {"periodrank_reward", "rewards"},
                                                                    {"point", "rewardTips"},
                                                                    {"shop", "rewards"},
                                                                    {"swap", "source"},
                                                                    {"swap", "rewards"},
                                                                    {"task", "rewards"},
                                                                    {"treasurebox", "drops"},
                                                                    {"vip", "gift"}};
    const auto expectItems = [&](const std::string& where, const std::string& cell) {
        // A cell of "0" parses to no items and passes. Broken pieces are dropped by the parser and
        // are therefore not noticed here.
        for (const SubItem& item : parseItems(cell))
            EXPECT_TRUE(exists(item)) << where << ": " << cell;
    };
    for (const auto& [table, name] : lists) {
        for (const std::string& cell : column(table, name))
            expectItems(table, cell);
    }
    expectItems("the monthly card", m_data.setting("monthCardMarkRewards"));
    // The amount of 1 merely satisfies the amount check in exists; what matters is that the
    // assembled item is known.
    for (const Fragment& fragment : m_data.m_fragmentMap)
        EXPECT_TRUE(exists({fragment.itemType, fragment.itemCode, 1})) << fragment.name;
    for (const TreasureBox& box : m_data.m_treasureBoxMap)
        EXPECT_TRUE(box.key == 0 || m_data.m_treasureKeyMap.contains(box.key)) << box.name;
}

TEST_F(ShippedTablesTest, StagesLeadThroughTheirWorlds)
{
    constexpr int NewWorldStep = 101;
    for (const PointNormal& stage : m_data.m_pointNormalMap) {
        SCOPED_TRACE(stage.name);
        EXPECT_EQ(m_data.m_mapNormalMap[stage.map].world, stage.world);
        EXPECT_EQ(m_data.m_worldNormalMap[stage.world].type, stage.type);
        // 0 ends a chain, so the last stage has no successor to compare.
        if (stage.next == 0)
            continue;
        const PointNormal& next = m_data.m_pointNormalMap[stage.next];
        EXPECT_EQ(next.type, stage.type);
        // The result screen tells a new map and a new world from the distance between the codes.
        EXPECT_EQ(next.map == stage.map, next.code - stage.code == 1);
        // Both checks compare two conditions and so hold in both directions. From 6000001 to
        // 6000002 the step is 1, so the map must be the same. A step from 2 to 100 must change the
        // map but stay in the world, and from 101 on the world must change.
        EXPECT_EQ(next.world != stage.world, next.code - stage.code >= NewWorldStep);
    }
    for (const PointActivity& stage : m_data.m_pointActivityMap)
        EXPECT_TRUE(m_data.m_mapActivityMap.contains(stage.map)) << stage.name;
}

// A world's story shows each figure once; a figure that comes back on a hard stage, a tower floor or a gig
// comes back in a tone of its own.
TEST_F(ShippedTablesTest, EveryStoryStageOfAWorldHasItsOwnFigure)
{
    // Kept by world, because a figure may appear in two different worlds. The flat set beside it
    // gathers all story figures for the second pass.
    std::map<int, std::set<std::string>> storyFigures;
    std::set<std::string> story;
    for (const PointNormal& stage : m_data.m_pointNormalMap) {
        if (stage.type != PointType::Normal)
            continue;
        const std::string& figure = m_data.m_monsterMap[stage.monster].figure;
        // insert reports false in "second" when the figure is already in this world's set.
        EXPECT_TRUE(storyFigures[stage.world].insert(figure).second) << stage.name << " shows " << figure << " again";
        story.insert(figure);
    }
    // This needs its own loop: the story set has to be complete before other stages are held
    // against it.
    for (const PointBase& stage : allStages()) {
        if (stage.type != PointType::Normal) {
            EXPECT_FALSE(story.contains(m_data.m_monsterMap[stage.monster].figure)) << stage.name;
        }
    }
}

TEST_F(ShippedTablesTest, MonstersAreArmedAndDropWhatIsPromised)
{
    for (const PointBase& stage : allStages()) {
        SCOPED_TRACE(stage.name);
        const Monster& monster = m_data.m_monsterMap[stage.monster];
        // A normal attack is compulsory, whereas 0 in the two skill cells below means none.
        EXPECT_TRUE(m_data.m_skillMap.contains(monster.atkFight));
        // A monster's skill must also have a positive trigger amount, so being listed in the table
        // is not enough.
        EXPECT_TRUE(monster.skill == 0 || m_data.m_skillMap[monster.skill].triggerAmount > 0);
        EXPECT_TRUE(monster.roundSkill == 0 || m_data.m_roundSkillMap.contains(monster.roundSkill));
        // A tip is a promise to the player, so the stage's own monster must drop that type and
        // code.
        for (const SubItem& tip : stage.rewardTips)
            EXPECT_TRUE(drops(stage, tip.type, tip.code)) << tip.code;
    }
    for (const Equipment& equipment : m_data.m_equipmentMap)
        expectSources(ItemType::Equipment, equipment);
    for (const SkillBook& book : m_data.m_skillBookMap)
        expectSources(ItemType::SkillBook, book);
}

TEST_F(ShippedTablesTest, EquipmentHasEveryGradeAndItsSuit)
{
    for (const Equipment& equipment : m_data.m_equipmentMap) {
        SCOPED_TRACE(equipment.name);
        // The highest grade is included, so a maximum of 5 means six rows, from 0 to 5.
        for (int grade = 0; grade <= m_data.intSetting("equipmentMaxAttach"); ++grade) {
            // The row for a grade names an update limit, which in turn has to be a key of the
            // update table.
            const int limit = m_data.m_equipmentAttachMap[EquipmentAttach::keyOf(equipment.code, grade)].updateLimit;
            EXPECT_TRUE(m_data.m_equipmentUpdateMap.contains(limit)) << grade;
        }
        EXPECT_EQ(equipment.attachList.size(), equipment.slot.size());
        // A slot holds an effect type and not a stone, so at least one stone with that effect must
        // exist to fill it.
        for (const int effect : equipment.slot)
            EXPECT_GT(std::ranges::count(m_data.m_soulStoneMap, effect, &SoulStone::effectType), 0) << effect;
        const int recipe = EquipmentSuitRecipe::keyOf(equipment.qlty, equipment.bodyPos);
        // Holds both ways: quality 1 must have no recipe, and higher qualities must have one for
        // their body position.
        EXPECT_EQ(m_data.m_equipmentSuitRecipeMap.contains(recipe), equipment.qlty > 1);
    }
    for (const EquipmentSuitEffect& suit : m_data.m_equipmentSuitEffectMap) {
        // ASSERT and not EXPECT, because the loop below uses one index for both lists and would
        // run past the end of the shorter one.
        ASSERT_EQ(suit.effects.size(), suit.updateEffects.size());
        for (std::size_t i = 0; i < suit.effects.size(); ++i) {
            EXPECT_TRUE(m_data.m_effectDescMap.contains(suit.effects[i].type));
            // Equal types at equal positions let the plain and improved values be compared pair by
            // pair.
            EXPECT_EQ(suit.effects[i].type, suit.updateEffects[i].type);
        }
    }
}

TEST_F(ShippedTablesTest, SkillsTalentsAndStonesHaveEveryLevel)
{
    for (const Skill& skill : m_data.m_skillMap) {
        SCOPED_TRACE(skill.code);
        const SkillCate& cate = m_data.m_skillCateMap[skill.cate];
        // Levels are consecutive codes: if a category starts at 1001, its level 3 is 1003.
        EXPECT_EQ(skill.code, cate.initSkill + skill.level - 1);
        // So the next skill of 1003 has to be whatever the table gives for 1004.
        EXPECT_EQ(skill.nextSkill, m_data.m_skillMap[skill.code + 1].code);
        EXPECT_TRUE(skill.buff == 0 || m_data.m_buffMap.contains(skill.buff));
        // Where "belong" is 0, the skill category and its book must name each other.
        EXPECT_TRUE(cate.belong != 0 || m_data.m_skillBookMap[cate.skillBook].skill == cate.code);
    }
    for (const Talent& talent : m_data.m_talentMap) {
        SCOPED_TRACE(talent.code);
        const TalentCate& cate = m_data.m_talentCateMap[talent.cate];
        EXPECT_EQ(m_data.m_talentMap[cate.initTalent].cate, talent.cate);
        EXPECT_TRUE(m_data.m_effectDescMap.contains(cate.effectType));
        // Below the maximum, the update must stay in the same category.
        EXPECT_TRUE(talent.max || m_data.m_talentMap[talent.nextUpdate].cate == talent.cate);
        // 0 means that no talent follows; otherwise the follower has the next higher index.
        EXPECT_TRUE(talent.nextTalent == 0 || m_data.m_talentMap[talent.nextTalent].index == talent.index + 1);
    }
    for (const SoulStone& stone : m_data.m_soulStoneMap) {
        EXPECT_TRUE(m_data.m_effectDescMap.contains(stone.effectType)) << stone.name;
        // Stones start at level 1, and the maximum itself needs a row too.
        for (int level = 1; level <= m_data.intSetting("soulstoneMaxLevel"); ++level)
            EXPECT_TRUE(m_data.m_soulStoneUpdateMap.contains(SoulStone_update::keyOf(stone.code, level))) << stone.name;
    }
}

TEST_F(ShippedTablesTest, PrivilegesAndTasksNameRealThings)
{
    for (const VipInfo& vip : m_data.m_vipInfoMap) {
        // The code in these entries is a shop item, while in the next list it is an activity map,
        // so the two must not be swapped.
        for (const SubItem& goods : vip.buyShopAddition)
            EXPECT_TRUE(m_data.m_shopItemMap.contains(goods.code)) << vip.level;
        for (const SubItem& map : vip.buyActivityPointAddition)
            EXPECT_TRUE(m_data.m_mapActivityMap.contains(map.code)) << vip.level;
        // Revive prices are counted from 0: with three revives, the last one is looked up as 2.
        EXPECT_TRUE(m_data.revivePrice(vip.battleRevive - 1)) << vip.level;
    }
    for (const Task& task : m_data.m_taskMap)
        EXPECT_TRUE(task.pre == 0 || m_data.m_taskMap.contains(task.pre)) << task.desc;
    for (const std::string& stage : column("task", "param"))
        EXPECT_TRUE(stage == "0" || m_data.getPointByCode(toInt(stage))) << stage;
    // If the file cannot be read the text is empty, and then every marquee fails below.
    const std::string texts = Files::read(configDir() + "InfoMap.csv").value_or("");
    for (const Marquee& marquee : m_data.m_marqueeMap)
        EXPECT_TRUE(texts.find(marquee.desc + ",") != std::string::npos) << marquee.desc;
}

// A text whose placeholders do not fit comes back as it was.
TEST_F(ShippedTablesTest, FormatsTakeTheArgumentsTheScreensGive)
{
    const auto expectFits = [](const std::string& pattern, const auto&... args) {
        // A pattern without placeholders comes back unchanged as well, so it fails here too.
        EXPECT_NE(formatText(pattern, args...), pattern);
    };
    for (const Skill& skill : m_data.m_skillMap) {
        // The texts checked below are those of categories whose "belong" is 0; others are passed
        // over.
        if (m_data.m_skillCateMap[skill.cate].belong != 0)
            continue;
        // Each comparison adds 0 or 1. A skill with fixed damage and a buff has two figures, so
        // its effect text must take two arguments and its description three. The value 1 is just a
        // filler, as the number of arguments is what counts.
        const int figures = (skill.hurtFixed > 0) + (skill.hurtAddition > 0) + (skill.buff != 0);
        EXPECT_NE(vformatText(skill.effectDesc, std::vector<FormatArg>(figures, 1)), skill.effectDesc);
        EXPECT_NE(vformatText(skill.desc, std::vector<FormatArg>(figures + 1, 1)), skill.desc);
    }
    for (const EffectDesc& effect : m_data.m_effectDescMap) {
        // Goes through the effect's own format method, so the argument is converted as its data
        // type demands before it meets the text.
        EXPECT_NE(effect.format(effect.desc, 1), effect.desc);
        EXPECT_NE(effect.format(effect.descColor, 1), effect.descColor);
    }
    for (const RoundSkill& skill : m_data.m_roundSkillMap)
        expectFits(skill.desc, "\n", skill.removeValue);
    for (const ShopItem& goods : m_data.m_shopItemMap)
        expectFits(goods.desc, goods.cny);
    for (const Lottery& draw : m_data.m_lotteryMap)
        expectFits(draw.desc, draw.mgp);
}

TEST_F(ShippedTablesTest, EveryIconIsBaked)
{
    const auto expectPicture = [](const std::string& name) {
        EXPECT_TRUE(Files::exists(Files::resourcePath(name))) << name;
    };
    // Monsters' skills and the shop's single goods have no icon of their own.
    for (const char* table : {"almighty", "equipment", "power_medicine", "recharge", "roundskill", "shop", "skill_cate",
                              "skillbook", "soulstone", "stuff", "talent", "treasurebox", "treasurebox_key"}) {
        for (const std::string& icon : column(table, "icon")) {
            // An empty cell is allowed and means that the row has no icon.
            if (!icon.empty())
                expectPicture("icon/" + icon);
        }
    }
    // Monsters use their own folder and format, which is why they are not in the list of tables
    // above.
    for (const Monster& monster : m_data.m_monsterMap)
        expectPicture(fmt::format("icon/monster/{}.jpg", monster.icon));
}

TEST_F(ShippedTablesTest, EverySongIsServed)
{
    for (const PointBase& stage : allStages()) {
        // A stage needs two archives, the audio and the one named by its key id. With "neon" as
        // the song id, the first is neon_ogg.zip.
        for (const std::string& package : {stage.songId + "_ogg", stage.songKeyId})
            EXPECT_TRUE(Files::exists(fmt::format("{}served/songs/{}.zip", Files::installDir(), package))) << package;
    }
}

} // namespace
} // namespace qen
