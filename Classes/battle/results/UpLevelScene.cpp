/*
 * Shows the player's figures from before and after a level-up side by side. onEnter() fills the
 * layout through figuresIn() and compare() and schedules finish() for two seconds later. Until
 * that sets m_finished taps are ignored; afterwards a tap leaves through leaveResults().
 */
#include "battle/results/UpLevelScene.h"

#include "battle/results/Aftermath.h"
#include "common_widget/PlayerHead.h"
#include "core/GameManager.h"
#include "core/LevelUp.h"
#include "core/Roles.h"
#include "core/platform/GamePlatform.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"
#include "engine/io/Sound.h"

#include <fmt/format.h>

#include <array>

namespace qen {
namespace {

constexpr float ShowTime = 2;
// A name here is both a key in the attributes and a part of widget names, such as pnl_atk and
// ui_text_atk_up. Its position counts as well: finish() moves ui_img_up_0 to ui_img_up_8, so a new
// figure needs all of these in the layout.
constexpr std::array Figures{"fc", "atk", "matk", "def", "mdef", "hp", "powerLimit", "friendLimit", "power"};

/// A section of attributes, with the limits that its level brings.
Json::Value figuresIn(std::string_view section)
{
    // This is a copy, so the limits added below do not end up in the player's own section.
    Json::Value figures = player().section(section).value();
    // The lookup goes by the section's own level, so the earlier column gets the earlier limits. A
    // level without a table row adds none, and compare() hides a panel whose key is missing on
    // either side.
    if (const PlayerBase* base = tables().m_playerBaseMap.find(JsonView(figures)["level"].asInt())) {
        memberOf(figures, "powerLimit") = base->powerLimit;
        memberOf(figures, "friendLimit") = base->friendLimit;
    }
    return figures;
}

void compare(Layout& ui, JsonView before, JsonView after)
{
    // The badge and its caption both show the level reached.
    ui.setText("ui_text_level_value", after["level"].asInt());
    ui.setText("ui_text_level_up", text("player_head_level", after["level"].asInt()));
    for (const char* key : Figures) {
        ui.show(fmt::format("pnl_{}", key), before.has(key) && after.has(key));
        ui.setText(fmt::format("ui_text_{}_value", key), before[key].asInt());
        Node& now = ui.node(fmt::format("ui_text_{}_up", key));
        ui.setText(fmt::format("ui_text_{}_up", key), after[key].asInt());
        // Only a figure that grew is written in the colour of a gain.
        if (before[key].asInt() == after[key].asInt())
            now.setColor(ui.node(fmt::format("ui_text_{}_value", key)).color());
    }
}

} // namespace

void UpLevelScene::onEnter()
{
    // Left true from an earlier showing, it would let a tap skip the two seconds.
    m_finished = false;
    const int level = player().attribute("level").asInt();
    GamePlatform::callLevelUp(level);

    Layout& ui = *content().add<Layout>("all_ui_layout_res/ui_layout_playerUpgrade.json");
    compare(ui, figuresIn("lastAttribute"), figuresIn("attribute"));
    ui.image("ui_img_player").setPicture(figurePicture(player().attribute("sex").asInt()));
    ui.playTimeline("anim_begin");
    Armature::playOn(ui.node("pnl_shine"), "anim_level_up");
    Sound::playEffect("ef_level_up.mp3");
    ui.scheduleOnce(ShowTime, [this, &ui] { finish(ui); });

    guide().setStepIdEx(firstStepOf(level), true);
    hub().checkMaxAnim();
}

void UpLevelScene::finish(Layout& ui)
{
    m_finished = true;
    ui.show("ui_ctn_circle");
    ui.playTimeline("anim_circle");
    // The image moves 10 to the left and 10 back in each second, so it never drifts from its
    // place.
    const Action nudge = forever(sequence(moveBy(0.7F, {-10, 0}), moveBy(0.3F, {10, 0})));
    for (std::size_t i = 0; i < Figures.size(); ++i)
        ui.node(fmt::format("ui_img_up_{}", i)).runAction(nudge);
}

void UpLevelScene::onTouchEnded(const Touch&)
{
    if (m_finished)
        leaveResults();
}

} // namespace qen
