/*
 * Builds the growth menu from one layout and ties five of its buttons to features that may still
 * be closed. onEnter holds the doors as a table, and install applies one row, setting the button,
 * the lock and its text from the feature's present state. A tap swaps the hub's layer and hands
 * over the row's argument.
 */
#include "growth/role/GrowthLayer.h"

#include "core/Features.h"
#include "data/InfoMap.h"
#include "engine/ui/Layout.h"
#include "growth/Workbench.h"
#include "growth/skill/SkillRules.h"

namespace qen {
namespace {

struct Door {
    const char* button;
    const char* lock;
    Feature feature;
    const char* layer;
    Value argument;
};

void install(Layout& ui, const Door& door)
{
    const bool open = isSystemOpen(door.feature);
    Widget& button = ui.widget(door.button);
    button.setTouchEnabled(open);
    // Captures the door by value: the table is a local of onEnter and is gone by the time of a
    // tap.
    button.onTap([door] {
        if (isSystemOpen(door.feature))
            hub().replaceLayer(door.layer, door.argument);
    });

    Widget& lock = ui.widget(door.lock);
    lock.setVisible(!open);
    // Talents open with a stage, the others with a level.
    if (door.feature == Feature::Talent) {
        lock.setText("lbl_levelName", text("talent_locked_name"));
        lock.hide("atl_level");
    } else {
        lock.setText("atl_level", unlockThreshold(door.feature));
    }
}

} // namespace

void GrowthLayer::onEnter()
{
    const Door doors[] = {
        {"ui_btn_equip_hunt_life", "pnl_lock_hunt", Feature::HuntSoul, "HuntSoulLayer", {}},
        {"ui_btn_equip_suit", "pnl_lock_suit", Feature::Suit, "SuitLayer", Value::array(FreshStart)},
        {"ui_btn_skill_bag", "pnl_lock_skillBag", Feature::SkillUp, "SkillLayer", Value::array(SkillScreenMode::Bag)},
        {"ui_btn_skill_up", "pnl_lock_skillUp", Feature::SkillUp, "SkillUpdateLayer",
         Value::array(SkillScreenMode::NoSkill, 0, "GrowthLayer")},
        {"ui_btn_talent", "pnl_lock_talent", Feature::Talent, "TalentLayer", {}},
    };

    const auto ui = add<Layout>("all_ui_layout_res/ui_layout_growth.json");
    // This button is tied to no feature here, so it does not go through install.
    ui->onTap("ui_btn_equip_intensify", [] { hub().replaceLayer("StrengthenLayer", Value::array(FreshStart)); });
    for (const Door& door : doors)
        install(*ui, door);
}

void GrowthLayer::onExit()
{
    // onEnter adds a new layout each time; without this the old one would stay among the children.
    removeAllChildren();
    MainSceneLayer::onExit();
}

} // namespace qen
