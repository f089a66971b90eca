/*
 * The bars draw their values straight from the player's data and keep no copy, so a change shows
 * once showHero() or showPower() is called. Taps on the main buttons go through one table, which
 * names the layer to open and the code to hand it. The same table tells showPlace() which caption
 * to light and where the light under the buttons belongs. animateLevel() goes by the visibility
 * that showHero() gives the "MAX" mark, so it has to come after it.
 */
#include "hub/main/TopBar.h"

#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"
#include "hub/main/PowerClock.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace qen {
namespace {

/// Any experience at all shows at least this much of the bar.
constexpr double SmallestExpShare = 0.05;
constexpr float LightSlideTime = 0.18F;
constexpr Color UnlitCaption = Color::hex(0x8e9bd6);

struct MainButton {
    std::string_view widget;
    std::string_view layer;
    /// Tells the layer that it was opened from here; 0 for a layer that does not ask.
    int entryCode = 0;
};

constexpr std::array<MainButton, 5> MainButtons{{
    {"ui_btn_home", "HomeLayer"},
    {"ui_btn_hero", "AttributeLayer"},
    {"ui_btn_growth", "GrowthLayer"},
    {"ui_btn_bag", "BagLayer", 100},
    {"ui_btn_shop", "ShopLayer", 101},
}};

// The share is measured against the next level's row. With 1000 needed, 250 gives 25, 30 is raised
// from 3 to 5, and 0 stays 0. The highest level returns first, before a row beyond it would be
// looked up.
int expPercent(JsonView hero)
{
    if (hero["maxLevel"].asBool())
        return 100;
    const int needed = tables().m_playerBaseMap[hero["level"].asInt() + 1].exp;
    const double share = needed > 0 ? hero["exp"].asDouble() / needed : 0;
    return share > 0 ? static_cast<int>(std::clamp(share, SmallestExpShare, 1.0) * 100) : 0;
}

} // namespace

TopBar::TopBar(Callback onAddPower)
    : Layout("all_ui_layout_res/ui_layout_main.json"), m_onAddPower(std::move(onAddPower))
{
}

void TopBar::init()
{
    Layout::init();
    for (const MainButton& main : MainButtons) {
        // The tap keeps a reference to the table's entry, which works because MainButtons lives as
        // long as the program.
        onTap(main.widget, [this, &main] {
            // Opening the shop hides its mark; going to one of the other four lets it show again.
            showShopMark(main.layer != "ShopLayer");
            hub().replaceLayer(main.layer, main.entryCode != 0 ? Value::array(main.entryCode) : Value());
        });
    }
    // The recharge layer is told which layer was showing when it was opened.
    onTap("ui_btn_add_diamond", [] { hub().replaceLayer("ShopRechargeLayer", hub().currentLayerName()); });
    onTap("ui_btn_add_gold", [] { hub().replaceLayer("ShopPropLayer"); });
    onTap("ui_btn_add_power", m_onAddPower);
    onTap("btn_show", [] { scenes().pushScene("PlayerInfoTips"); });
}

void TopBar::showHero()
{
    const JsonView hero = player().section("attribute");
    const bool isBoy = hero["sex"].asInt() == 1;
    image("ui_img_head").setPicture(isBoy ? "ui_img_head_boy.jpg" : "ui_img_head_girl.jpg");
    // The Hero tab wears the player's own hero.
    image("ui_btn_hero/img_icon").setPicture(isBoy ? "feature/hero.png" : "feature/hero_girl.png");
    setText("ui_text_name", hero["nickname"].asString());
    setText("ui_fnt_level_value", hero["level"].asInt());
    setText("ui_fnt_gold_value", hero["coins"].asInt());
    setText("ui_fnt_diamond_value", hero["cny"].asInt());
    setText("ui_text_fc", hero["fc"].asInt());
    setText("ui_atl_vip", fmt::format("-./{}", hero["vip"].asInt()));
    bar("ui_bar_exp_value").setPercent(static_cast<float>(expPercent(hero)));
    show("ui_img_exp_max", hero["maxLevel"].asBool());
    showPower();
}

void TopBar::showPower()
{
    setText("ui_fnt_power", fmt::format("{}/{}", player().attribute("power").asInt(), powerLimit()));
}

void TopBar::animateLevel()
{
    Node& mark = node("ui_img_exp_max");
    // One flash lasts 0.5 + 1 + 0.5 = 2 seconds. The mark flashes and then waits 2, the level
    // waits 2 and then flashes, so both repeat every 4 seconds and are never lit together.
    const Action flash = sequence(fadeIn(0.5F), delay(1), fadeOut(0.5F));
    mark.stopAllActions();
    mark.setOpacity(0);
    if (mark.isVisible())
        mark.runAction(forever(sequence(flash, delay(2))));

    for (const auto* name : {"ui_fnt_level_title", "ui_fnt_level_value"}) {
        Node& level = node(name);
        // Repeated calls would otherwise stack a second endless loop on the first. Below the
        // highest level this also brings the level back to full opacity.
        level.stopAllActions();
        level.setOpacity(mark.isVisible() ? 0 : Opaque);
        if (mark.isVisible())
            level.runAction(forever(sequence(delay(2), flash)));
    }
}

void TopBar::showShopMark(bool show)
{
    // The animation is created on the first call and afterwards only shown or hidden.
    if (!m_shopMark)
        m_shopMark = Armature::playOn(node("ui_flag_new"), "ui_layout_shop_new");
    m_shopMark->setVisible(show &&
                           (game().getActiviyFocusNum("lottery") != 0 || game().getActiviyFocusNum("exchange") != 0));
}

void TopBar::showPlace(std::string_view layerName)
{
    const auto* place = std::ranges::find(MainButtons, layerName, &MainButton::layer);
    for (const MainButton& main : MainButtons)
        widget(main.widget).label("lbl_caption").setColor(&main == place ? White : UnlitCaption);
    Node& light = node("img_nav_light");
    light.stopAction("slide");
    // Must come before the goal is worked out, since a layer outside the table has no button to
    // take a position from.
    if (place == MainButtons.end())
        return light.setVisible(false);

    const Vec2 goal(node(place->widget).position().x, light.position().y);
    // From hidden, the light appears at its button at once; it slides only from one lit button to
    // another.
    if (!light.isVisible()) {
        light.setVisible(true);
        return light.setPosition(goal);
    }
    light.runAction(moveTo(LightSlideTime, goal).eased(Ease::sineOut), "slide");
}

} // namespace qen
