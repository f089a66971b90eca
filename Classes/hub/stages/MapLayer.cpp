/*
 * Lists the maps under one points key and opens the one that is tapped. The key decides the mode
 * through kind(), and with it the banner, the look of the rows and the way back. Each change of
 * key ends in refresh, which calls prepareRows for the banner and the row count and then reloads
 * the list, which asks fillRow for its rows. PointLayer overrides these steps to show stages in
 * the same layout, so a change to their order affects both layers.
 */
#include "hub/stages/MapLayer.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "engine/render/TextureCache.h"
#include "hub/stages/StageWidgets.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

constexpr float RowGap = 10;
constexpr int StarsOfAWorldMap = 3;
constexpr int StarsOfAHardMap = 7;

// One round takes 0.5 seconds: a wait of 0.3, then 0.1 out and 0.1 back. It never ends by itself,
// so a reused row has to stop it.
Action wobble()
{
    return forever(sequence(delay(0.3F), spawn(rotateTo(0.1F, 5), scaleTo(0.1F, 1.1F)),
                            spawn(rotateTo(0.1F, 0), scaleTo(0.1F, 1))));
}

template <typename Stage, typename Belongs>
const PointBase& lastStageWhere(const Table<Stage>& stages, Belongs belongs)
{
    // The table's order decides, not the size of the code. Without a match the code stays 0, and
    // the table's entry for 0 is the blank answer.
    int last = 0;
    for (const Stage& stage : stages)
        last = belongs(stage) ? stage.code : last;
    return stages[last];
}

// One stage with a grade below 1 is enough for false. An empty list counts as won.
bool isWon(JsonView stages)
{
    for (const JsonView stage : stages) {
        if (stage["grade"].asInt() < 1)
            return false;
    }
    return true;
}

/// For a hero whom a win sends here before any world was chosen.
std::string keyOfNewestWorld()
{
    std::string newest;
    // Later worlds in the table overwrite earlier ones, provided the player has an entry for them.
    // With no such world the key stays empty.
    for (const WorldNormal& world : tables().m_worldNormalMap) {
        if (const std::string key = std::to_string(world.code); !player().section("points")[key].empty())
            newest = key;
    }
    return newest;
}

} // namespace

void MapLayer::onEnter()
{
    removeAllChildren();
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_level.json", 1);
    m_ui->onTap("ui_btn_Return", [this] { onReturn(); });
    bindModeTabs(*m_ui, [this](const char* key) { showMaps(key); });
    m_list = addList(*m_ui, {.panel = "Table_Normal",
                             .row = "all_ui_layout_res/ui_layout_point_info.json",
                             .gap = RowGap,
                             .slideIn = RowSlideDistance,
                             .fill = [this](Widget& row, int index) { fillRow(row, index); },
                             .tap = [this](int index) { onRowTapped(index); }});
    // The key has to be settled before refresh, and the list has to exist by then, since refresh
    // reloads it.
    takeArgument(enterArg());
    refresh();
}

// A key that was given wins, then the one from the last visit. Only after clearData, or on the
// first entry, is the newest world looked up.
void MapLayer::takeArgument(const Value& argument)
{
    if (argument.isString())
        m_key = argument.asString();
    else if (m_key.empty())
        m_key = keyOfNewestWorld();
}

void MapLayer::showMaps(const char* key)
{
    m_key = key;
    refresh();
}

void MapLayer::onReturn()
{
    hub().replaceLayer(kind() == FightEntryKind::Normal ? "WorldLayer" : "HomeLayer");
}

void MapLayer::refresh()
{
    // Both panels are hidden first, because each banner method only shows its own.
    for (const char* info : {"normal_info", "activity_info"})
        m_ui->hide(info);
    showChosenMode(*m_ui, kind());
    m_list->reload(prepareRows());
}

int MapLayer::prepareRows()
{
    m_maps = player().section("points")[m_key].keys();
    // Keys listed as 1, 2, 3 become rows 3, 2, 1. showWorldBanner takes the front as the newest
    // map, so the reversal comes before the banner.
    std::ranges::reverse(m_maps);
    if (kind() == FightEntryKind::Activity)
        showActivityBanner();
    else
        showWorldBanner();
    return static_cast<int>(m_maps.size());
}

void MapLayer::showWorldBanner()
{
    const bool hard = kind() == FightEntryKind::Hard;
    const std::string newestMap = m_maps.empty() ? "" : m_maps.front();
    // In hard mode the codes of the maps are codes of worlds, so the newest map supplies the
    // emblem. Otherwise the key itself is the world's code.
    const WorldNormal& world = tables().m_worldNormalMap[toInt(hard ? newestMap : m_key)];
    showBanner(hard ? text("hard_title") : world.name, hard ? text("hard_caption") : text("world_number", world.index),
               world.backgroudImg.empty() ? "" : fmt::format("dynimic_load_res/{}.png", world.backgroudImg),
               finaleOf(newestMap));
    // Four hard maps make 28 stars at most. A normal world brings its own maximum.
    const int mostStars = hard ? StarsOfAHardMap * static_cast<int>(m_maps.size()) : world.maxSbp;
    m_ui->setText("atl_stars", fmt::format("{}/{}", countStarsOfKey(m_key), mostStars));
}

void MapLayer::placeList(const char* panel)
{
    Node& place = m_ui->node(panel);
    // Already in the right panel, as after most changes of key within a mode, the list is left
    // untouched.
    if (m_list->parent().get() == &place)
        return;
    // m_list holds a share in the list, so it outlives the moment between the two parents.
    m_list->removeFromParent(Cleanup::No);
    place.addChild(m_list);
}

void MapLayer::showActivityBanner()
{
    const PointDesc& about = tables().m_pointDescMap["activity.point"];
    placeList("Table_Activity");
    m_ui->show("activity_info");
    m_ui->image("img_scenery").setPicture("ui_bg_combat_4.jpg");
    showMarkup(m_ui->label("lbl_activity_desc"), about.desc);
    mountRewards(*m_ui, "pnl_reward%d", about.rewards);
}

void MapLayer::showBanner(const std::string& title, const std::string& caption, const std::string& emblem,
                          const PointBase& scenery)
{
    placeList("Table_Normal");
    m_ui->show("normal_info");
    m_ui->setText("lbl_banner_title", title);
    m_ui->setText("lbl_banner_caption", caption);
    m_ui->image("img_emblem").setPicture(emblem);
    m_ui->image("img_scenery").setPicture(scenery.backgroundImg.empty() ? "" : scenery.backgroundImg + ".jpg");
}

std::string MapLayer::mapName(const std::string& map) const
{
    switch (kind()) {
    case FightEntryKind::Activity: return tables().m_mapActivityMap[toInt(map)].name;
    case FightEntryKind::Hard: return tables().m_worldNormalMap[toInt(map)].name;
    default: return tables().m_mapNormalMap[toInt(map)].name;
    }
}

// Normal and hard stages share one table and differ by their map codes; only activities have a
// table of their own.
const PointBase& MapLayer::finaleOf(const std::string& map) const
{
    const auto isOnMap = [code = toInt(map)](const PointBase& stage) { return stage.map == code; };
    return kind() == FightEntryKind::Activity ? lastStageWhere(tables().m_pointActivityMap, isOnMap)
                                              : lastStageWhere(tables().m_pointNormalMap, isOnMap);
}

int MapLayer::starsOfAMap() const
{
    return kind() == FightEntryKind::Hard ? StarsOfAHardMap : StarsOfAWorldMap;
}

// Call this before filling a row, which may still show parts of its last content. A new part that
// only some rows show belongs in this list; lbl_detail is switched on again because activity rows
// hide it.
void MapLayer::resetRow(Widget& row, const Monster& monster)
{
    for (const char* part : {"ui_node_map_sb", "ui_node_point_sb", "ui_node_activity", "ui_node_lv", "ui_node_power",
                             "ui_node_try", "ui_img_type", "ui_img_score", "ui_text_durDesc"})
        row.hide(part);
    row.show("lbl_detail");
    lightWhilePressed(row.image("ui_ctn_point"), row);
    row.image("img_monster").setPicture(monster.icon.empty() ? "" : fmt::format("icon/monster/{}.jpg", monster.icon));
    // A tap on the row opens a screen with the whole figure, which is too large to decode in that frame.
    TextureCache::getInstance().decodeAhead(figurePicture(monster));
}

void MapLayer::showScore(Widget& row, const std::string& picture, float scale, bool won)
{
    ImageWidget& score = row.image("ui_img_score");
    score.setVisible(true);
    score.setPicture(fmt::format("ui_layout_account/account_point_ui_img_{}.png", picture));
    // The old wobble is stopped before rotation and scale are reset, as it may have been caught
    // mid-swing. wobble scales between 1 and 1.1 whatever the scale given, so a picture still to
    // be won has to come with scale 1.
    score.stopAllActions();
    score.setRotation(0);
    score.setScale(scale);
    if (!won)
        score.runAction(wobble());
}

void MapLayer::fillRow(Widget& row, int index)
{
    const std::string& map = m_maps[index];
    resetRow(row, tables().m_monsterMap[finaleOf(map).monster]);
    row.setText("ui_text_point_name", mapName(map));
    if (kind() == FightEntryKind::Activity)
        fillActivityRow(row, map);
    else
        fillMapRow(row, map);
}

void MapLayer::fillMapRow(Widget& row, const std::string& map) const
{
    const JsonView stages = player().section("points")[m_key][map];
    const bool won = isWon(stages);
    const int stars = countStars(stages);
    showScore(row, won ? "ok" : "0", 1, won);
    row.setText("lbl_detail", tables().m_monsterMap[finaleOf(map).monster].name);
    row.show("ui_node_map_sb");
    row.setText("ui_text_sb_num", fmt::format("{}/{}", stars, starsOfAMap()));
    // Two of three stars fill the bar to about 66.7 percent; the division is done in floats to
    // keep the fraction.
    row.bar("bar_stars").setPercent(static_cast<float>(100 * stars) / static_cast<float>(starsOfAMap()));
}

void MapLayer::fillActivityRow(Widget& row, const std::string& map) const
{
    const MapActivity& activity = tables().m_mapActivityMap[toInt(map)];
    row.hide("lbl_detail");
    row.show("ui_text_durDesc");
    row.setText("ui_text_durDesc", activity.durDesc);
    row.show("ui_node_lv");
    row.setText("ui_nb_lv_limit", activity.levelLimit);
    row.show("ui_node_activity");
    showTries(row.label("ui_text_act_left_times"), Tries::ofActivity(map));
}

void MapLayer::onRowTapped(int index)
{
    const std::string map = m_maps[index];
    // A limit of 30 turns away a hero of level 29 and lets level 30 in. The test is made here so
    // that the player learns it before the stage list opens.
    if (kind() == FightEntryKind::Activity &&
        tables().m_mapActivityMap[toInt(map)].levelLimit > player().attribute("level").asInt())
        return toast(text("level_not_enough"));
    // PointLayer::takeArgument reads the map from element 1 and the key from element 2.
    hub().replaceLayer("PointLayer", Value::array(kind(), map, m_key));
}

} // namespace qen
