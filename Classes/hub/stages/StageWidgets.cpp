/*
 * Fills named widgets of a layout that the caller owns, from values that are handed in, and keeps
 * no state between calls. The tabs, the tries and the monster tag only choose texts, colours and
 * visibility. Whether a mode is open is asked again at each tap, so a tab bound earlier follows
 * the hero's level.
 */
#include "hub/stages/StageWidgets.h"

#include "common_widget/SpeedImgNode.h"
#include "core/Features.h"
#include "core/Roles.h"
#include "data/InfoMap.h"
#include "engine/io/Settings.h"

#include <fmt/format.h>

namespace qen {
namespace {

constexpr Color TriesLeftColor{60, 255, 0};
constexpr Color UsedUpColor{255, 234, 0};

} // namespace

void bindModeTabs(Widget& ui, const std::function<void(const char* key)>& showMaps)
{
    const auto bind = [&](const char* tab, Feature feature, const char* key) {
        // Copies everything, `showMaps` included, as the handler outlives this call and the
        // references that `bind` holds.
        ui.onTap(tab, [=] {
            if (isSystemOpen(feature, "unlock_at"))
                showMaps(key);
        });
    };
    ui.onTap("ui_btn_easy", [] { hub().replaceLayer("WorldLayer"); });
    bind("ui_btn_hard", Feature::HardLevel, PointsKey::Hard);
    bind("ui_btn_activity", Feature::ActivityLevel, PointsKey::Activity);
}

void showChosenMode(Widget& ui, FightEntryKind mode)
{
    // The tab of the mode on show is the inactive one.
    ui.button("ui_btn_easy").setActive(mode != FightEntryKind::Normal);
    ui.button("ui_btn_hard").setActive(mode != FightEntryKind::Hard);
    ui.button("ui_btn_activity").setActive(mode != FightEntryKind::Activity);
    // A mode that is still closed looks it; a tap on it tells at which level it opens.
    constexpr Color Closed{150, 150, 170};
    for (const auto& [tab, feature] :
         {std::pair{"ui_btn_hard", Feature::HardLevel}, std::pair{"ui_btn_activity", Feature::ActivityLevel}}) {
        const bool open = isSystemOpen(feature);
        ui.button(tab).setColor(open ? White : Closed);
        ui.button(tab).show("img_lock", !open);
    }
}

void showTries(Label& label, const Tries& tries)
{
    // With limit 3 and 1 used, this shows 2 left in green. With 3 used, 2 buyable and 1 bought, it
    // goes on to show 1 purchase left in yellow. Where nothing is for sale it shows 0 left, still
    // in green for an activity map.
    if (tries.left() > 0 || !tries.buyable) {
        label.setText(text("fight_times_left", tries.left()));
        label.setColor(tries.left() > 0 || tries.ofActivityMap ? TriesLeftColor : UsedUpColor);
        return;
    }
    label.setText(text(tries.ofActivityMap ? "fight_times_buy_left_act" : "fight_times_buy_left", tries.buysLeft()));
    label.setColor(UsedUpColor);
}

void showCosts(Widget& ui, const Tries& tries)
{
    // An activity map's tries belong to the map and not to the stage, so its stages show the power
    // node, as unlimited ones do.
    const bool limited = tries.limit > 0 && !tries.ofActivityMap;
    ui.show("ui_node_power", !limited);
    ui.show("ui_node_try", limited);
    if (limited)
        showTries(ui.label("ui_text_try_limit_value"), tries);
}

void showMonsterType(Widget& ui, const Monster& monster)
{
    const bool special = monster.qlty == MonsterQuality::Elite || monster.qlty == MonsterQuality::Boss;
    ui.show("ui_img_type", special);
    if (special)
        ui.image("ui_img_type").setPicture(fmt::format("all_ui_layout_res/point_ui_img_type_{}.png", monster.qlty));
}

std::string figurePicture(const Monster& monster)
{
    return monster.figure.empty() ? "" : fmt::format("monster/{}.png", monster.figure);
}

void mountSpeedDrum(Widget& ui)
{
    constexpr int UsualSpeed = 2;
    const auto drum = make<SpeedImgNode>();
    ui.mount("pnl_drum", drum);
    drum->setSpeed(Settings::getInt(SpeedImgNode::SettingKey, UsualSpeed));
    Widget& button = ui.widget("ui_btn_speed");
    // The handler holds a plain pointer and does not keep the drum alive, so the drum must stay
    // mounted as long as the button can be tapped.
    button.onTap([&button, drum = drum.get()] { drum->turnSpeed(button); });
}

} // namespace qen
