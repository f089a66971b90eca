/*
 * Maps a player's data to pictures and digit strings and writes them into the widgets that a
 * caller names. Each part is handled on its own, so a widget name left empty skips just that part.
 */
#include "common_widget/PlayerHead.h"

#include "core/Utility.h"
#include "data/InfoMap.h"

#include <fmt/format.h>

namespace qen {

std::string headPicture(int sex)
{
    return sex == 0 ? "ui_img_head_girl.jpg" : "ui_img_head_boy.jpg";
}

std::string figurePicture(int sex)
{
    return sex == 0 ? "ui_layout_register_login/register_girl.png" : "ui_layout_register_login/register_boy.png";
}

std::string vipText(int vip)
{
    // The leading characters are drawn as the mark by the digit atlas, so VIP 3 is "-./3" and
    // makes sense only in that font.
    return fmt::format("-./{}", vip);
}

std::string levelText(int level)
{
    return fmt::format(";<{}", level);
}

std::string mightText(int might)
{
    return fmt::format("/{}", might);
}

void showVip(Widget& ui, std::string_view digits, int vip)
{
    ui.show(digits, vip > 0);
    ui.setText(digits, vipText(vip));
}

void showPlayer(Widget& ui, JsonView player, const PlayerWidgets& widgets)
{
    if (!widgets.head.empty())
        ui.widget(widgets.head).setPicture(headPicture(player["sex"].asInt()));
    if (!widgets.vip.empty())
        showVip(ui, widgets.vip, player["vip"].asInt());
    if (!widgets.name.empty())
        ui.setText(widgets.name, Utility::replaceName(player["nickname"].asString()));
    if (!widgets.level.empty()) {
        const int level = player["level"].asInt();
        // The widget's type decides the format: digits need the atlas string, a label the
        // localised text.
        const bool digits = dynamic_cast<DigitLabel*>(ui.find(widgets.level)) != nullptr;
        ui.setText(widgets.level, digits ? levelText(level) : text("player_head_level", level));
    }
}

} // namespace qen
