/*
 * The settings screen ties two switches to the game's music and effect settings and sends its
 * other buttons to further layers. The switches hold no state: the game manager does, and the
 * pictures follow it.
 */
#include "hub/settings/SettingLayer.h"

#include "core/GameManager.h"
#include "core/Request.h"
#include "core/platform/GamePlatform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"

#include <fmt/format.h>

namespace qen {
namespace {

void showSwitch(Button& button, bool on)
{
    // A switch that is on uses "setting_ui_btn_turnOn.png" and, while pressed,
    // "setting_ui_btn_turnOn_selected.png".
    const std::string picture = fmt::format("all_ui_layout_res/setting_ui_btn_turn{}", on ? "On" : "Off");
    button.setPictures(picture + ".png", picture + "_selected.png");
}

// The getter and setter must belong to the same setting, since a tap writes the opposite of what
// the getter returns.
void bindSwitch(Button& button, bool (GameManager::*isOn)() const, void (GameManager::*setOn)(bool))
{
    showSwitch(button, (game().*isOn)());
    button.onTap([&button, isOn, setOn] {
        // Read at the time of the tap, so a change made elsewhere in between is respected.
        const bool on = !(game().*isOn)();
        (game().*setOn)(on);
        showSwitch(button, on);
    });
}

} // namespace

void SettingLayer::shareWXSuccess()
{
    Request("player.wxShare").send({}, AlertCodes);
}

void SettingLayer::onEnter()
{
    const auto ui = add<Layout>("all_ui_layout_res/ui_layout_setting.json", 1);
    bindSwitch(ui->button("ui_btn_music"), &GameManager::isMusicOn, &GameManager::setMusicOn);
    bindSwitch(ui->button("ui_btn_effect"), &GameManager::isEffectOn, &GameManager::setEffectOn);
    ui->onTap("ui_btn_help", [] { hub().replaceLayer("HelpLayer"); });
    ui->onTap("ui_btn_download", [] { hub().replaceLayer("DownloadLayer"); });
    ui->onTap("ui_btn_return", [] { hub().replaceLayer("HomeLayer"); });
    ui->onTap("ui_btn_user", GamePlatform::onUserCenter);
    // The button for the user centre appears only where the platform offers one.
    ui->show("ui_btn_user", GamePlatform::showUserCenter());
}

void SettingLayer::onExit()
{
    MainSceneLayer::onExit();
    removeAllChildren();
}

} // namespace qen
