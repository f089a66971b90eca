// A player as lists and cards show one: portrait, VIP mark, level and name. The style "player_head" has the first two.
#pragma once

#include "engine/io/Json.h"
#include "engine/ui/Widget.h"

namespace qen {

/// The girl for 0, else the boy.
std::string headPicture(int sex);
/// The same from head to toe.
std::string figurePicture(int sex);
/// For the atlases "digits/vip.png" and "digits/level.png", whose marks spell VIP and Lv.
std::string vipText(int vip);
std::string levelText(int level);
/// For "digits/might.png", whose mark is the word Might.
std::string mightText(int might);
/// Writes the VIP mark, and hides it for a player who has none.
void showVip(Widget& ui, std::string_view digits, int vip);

/// The names of the widgets that show a player; an empty one is left out.
struct PlayerWidgets {
    std::string head = "ui_img_head";
    std::string vip = "atl_vip";
    /// Digits of "digits/level.png", or a label.
    std::string level;
    std::string name;
};

/// From the player's "sex", "vip", "level" and "nickname".
void showPlayer(Widget& ui, JsonView player, const PlayerWidgets& widgets = {});

} // namespace qen
