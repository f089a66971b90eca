// What the game's own tables name for a battle has been drawn, and drives the turns as the tables expect.
#include "data/csv/Row.h"
#include "engine/anim/ArmatureCache.h"
#include "engine/io/Files.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace qen {
namespace {

void forEachRow(std::string_view table, const std::function<void(const Row&)>& check)
{
    int rows = 0;
    Row::forEach(fmt::format("{}served/config/{}.csv", Files::installDir(), table), [&](const Row& row) {
        check(row);
        ++rows;
    });
    // Without this, a missing or empty table would pass because no check ever ran.
    EXPECT_GT(rows, 0) << table;
}

void expectPackaged(const std::string& name)
{
    EXPECT_TRUE(Files::exists(Files::resourcePath(name))) << name;
}

// Counts the frame events of one movement whose names begin with the prefix; what follows the
// prefix is ignored.
int countEvents(std::string_view armature, std::string_view movement, std::string_view prefix)
{
    const MovementPtr found = ArmatureCache::getInstance().movement(armature, movement);
    return static_cast<int>(
        std::ranges::count_if(found->events, [&](const FrameEvent& event) { return event.name.starts_with(prefix); }));
}

TEST(ShippedBattleArtTest, EveryAttackLandsAllItsHitsAndEnds)
{
    forEachRow("skill", [](const Row& skill) {
        SCOPED_TRACE(skill.cell("code"));
        // Compared as text, so the cell must be the bare number: three "hit_" events match "3" but
        // not "03".
        EXPECT_EQ(std::to_string(countEvents(skill.cell("animId"), skill.cell("animName"), "hit_")),
                  skill.cell("hitSubs"));
        // Exactly one end is wanted: none would leave the attack unfinished, and two would end it
        // twice.
        EXPECT_EQ(countEvents(skill.cell("animId"), skill.cell("animName"), "end_"), 1);
        EXPECT_EQ(countEvents(skill.cell("hitAnimId"), skill.cell("hitAnimName"), "end_be_hit_"), 1);
        // "0" means that the skill has no opening animation, so there is nothing to look up.
        if (skill.cell("preAnimId") != "0") {
            EXPECT_EQ(countEvents(skill.cell("preAnimId"), skill.cell("preAnimName"), "fire_skill_"), 1);
        }
    });
}

TEST(ShippedBattleArtTest, EveryMonsterAndStageHasItsPictures)
{
    forEachRow("monster", [](const Row& monster) {
        // One "figure" cell names both the large picture and the icon, in different formats.
        expectPackaged(fmt::format("monster/{}.png", monster.cell("figure")));
        expectPackaged(fmt::format("icon/monster/icon_{}.jpg", monster.cell("figure")));
    });
    // The three tables share these two column names, so a stage of any kind meets the same check.
    for (const char* table : {"point", "activity_point", "challenge_point"}) {
        forEachRow(table, [](const Row& stage) {
            expectPackaged(fmt::format("{}.jpg", stage.cell("backgroundImg")));
            expectPackaged(fmt::format("animations/anim_loading/{}.ExportJson", stage.cell("loadingImg")));
        });
    }
}

} // namespace
} // namespace qen
