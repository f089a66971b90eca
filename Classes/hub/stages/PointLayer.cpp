/*
 * Lists the stages of one map on the frame that MapLayer provides, and opens the confirm layer for
 * the one tapped. prepareRows collects the stages into m_stages, and fillRow and onRowTapped look
 * them up by row. Map and key stay from visit to visit, so a return from a fight finds the same
 * list.
 */
#include "hub/stages/PointLayer.h"

#include "common_widget/GradePicture.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "hub/stages/StageWidgets.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

constexpr int HardestActivityIndex = 3;
/// The grades are drawn for the result screen.
constexpr float GradeScale = 0.3F;

// After 0.3 seconds the star jumps to four times its size and shrinks back to 1, faster towards
// the end.
Action stamp()
{
    return sequence(delay(0.3F), scaleTo(0, 4), scaleTo(0.3F, 1).eased(Ease::exponentialIn));
}

} // namespace

void PointLayer::onEnter()
{
    MapLayer::onEnter();
    // The rows in view have been filled, and a new star among them stamped.
    player().m_sbpGained = false;
}

void PointLayer::takeArgument(const Value& argument)
{
    // Without an array both fields keep their values. MapLayer's version is not called, so no
    // newest world is looked up here.
    if (!argument.isArray())
        return;
    m_map = argument[1].asString();
    m_key = argument[2].asString();
}

void PointLayer::onReturn()
{
    hub().replaceLayer(m_key.empty() ? "HomeLayer" : "MapLayer");
}

void PointLayer::showMaps(const char* key)
{
    // This layer holds a single map, so a mode tab leaves for MapLayer and passes the key as its
    // argument.
    hub().replaceLayer("MapLayer", key);
}

int PointLayer::prepareRows()
{
    const bool activity = kind() == FightEntryKind::Activity;
    m_ui->show("times_info", activity);
    m_ui->show("pnl_stars", !activity);
    m_stages.clear();
    if (activity)
        listActivityStages();
    else
        listStages();

    const PointBase& finale = finaleOf(m_map);
    const std::string caption = activity                         ? tables().m_mapActivityMap[toInt(m_map)].durDesc
                                : kind() == FightEntryKind::Hard ? text("hard_title")
                                                                 : tables().m_worldNormalMap[finale.world].name;
    showBanner(mapName(m_map), caption, figurePicture(tables().m_monsterMap[finale.monster]), finale);
    // Has to follow showBanner, which puts the list into Table_Normal.
    if (activity)
        placeList("Table_Activity_Point");
    return static_cast<int>(m_stages.size());
}

void PointLayer::listStages()
{
    const JsonView stages = player().section("points")[m_key][m_map];
    for (int index = 0; index < stages.size(); ++index) {
        // Stages without a record are left out, so rows and stage indices can drift apart: if
        // index 1 has none, row 1 shows index 2. Each StagePlace therefore carries its own index.
        if (const StagePlace stage{m_key, m_map, index}; stage.record())
            m_stages.push_back(stage);
    }
    m_ui->setText("atl_stars", fmt::format("{}/{}", countStars(stages), starsOfAMap()));
}

void PointLayer::listActivityStages()
{
    const JsonView codes = player().section("points")[m_key][m_map]["points"];
    // Hardest first, with at most one row per difficulty. Codes of difficulty 1 and 3 give the
    // rows 3, 1, and the missing 2 leaves no gap.
    for (int difficulty = HardestActivityIndex; difficulty > 0; --difficulty) {
        for (int index = 0; index < codes.size(); ++index) {
            if (tables().m_pointActivityMap[codes[index].asInt()].activityIndex == difficulty) {
                m_stages.push_back({m_key, m_map, index});
                break;
            }
        }
    }
    showTries(m_ui->label("times_left"), Tries::ofActivity(m_map));
}

void PointLayer::fillRow(Widget& row, int index)
{
    const StagePlace& stage = m_stages[index];
    const PointBase* record = stage.record();
    if (!record)
        return row.setVisible(false);
    const Monster& monster = tables().m_monsterMap[record->monster];
    resetRow(row, monster);
    row.setText("ui_text_point_name", record->name);
    row.setText("lbl_detail", monster.name);
    showMonsterType(row, monster);

    // A grade that no win gives shows nothing.
    if (const int grade = stage.progress()["grade"].asInt(); grade <= 0 || isGrade(grade))
        showScore(row, std::to_string(std::max(grade, 0)), grade > 0 ? GradeScale : 1, grade > 0);

    const std::string cost = text("power_cost", stage.isActivity() ? 0 : record->power);
    row.setText("ui_text_power_value", cost);
    row.setText("ui_text_power_value_try", cost);
    showCosts(row, stage.tries());
    if (!stage.isActivity())
        showStar(row, stage);
}

void PointLayer::showStar(Widget& row, const StagePlace& stage)
{
    row.show("ui_node_point_sb");
    row.onTap("ui_img_sb_icon", [] { showAlertDialog(text("sbDetail"), AlertOk); });
    Node& star = row.node("ui_img_sb");
    star.setVisible(stage.progress()["sbp"].asBool());
    // A reused row may still be running a stamp, so the star is stopped and set back to full size
    // first.
    star.stopAllActions();
    star.setScale(1);
    // Only the star just won is stamped, and only while onEnter fills the first rows; it clears
    // the flag afterwards, so scrolling does not repeat the effect.
    if (player().m_sbpGained && player().m_sbpPointCode == std::to_string(stage.code()))
        star.runAction(stamp());
}

void PointLayer::onRowTapped(int index)
{
    // Sends the stage's index on its map, not the row number.
    hub().replaceLayer("FightConfirm", Value::array(kind(), m_key, m_map, m_stages[index].index));
}

} // namespace qen
