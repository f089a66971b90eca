/*
 * Writes a player's values into the named widgets of a list row or card. showPlayerRow builds on
 * showFigures, and showAssistantRow builds on both, adding the points from cheersFor.
 */
#include "hub/social/PlayerRow.h"

#include "common_widget/PlayerHead.h"

#include <fmt/format.h>

namespace qen {

void showPlayerRow(Widget& row, JsonView player)
{
    showPlayer(row, player, {.vip = "ui_number_vip", .level = "ui_number_level", .name = "ui_text_name"});
    showFigures(row, player);
}

void showAssistantRow(Widget& row, JsonView candidate)
{
    showPlayerRow(row, candidate);
    // Writes the same figures a second time, now with the sign, over those that showPlayerRow has
    // just set.
    showFigures(row, candidate, "+");
    row.show("pnl_cheers");
    row.setText("ui_text_fpoint", fmt::format("+{}", cheersFor(candidate)));
}

void showFigures(Widget& ui, JsonView player, std::string_view sign)
{
    // Puts the sign before the number, so an attack of 120 reads "+120" for an assistant and "120"
    // elsewhere. The might does not go through here and never has a sign.
    const auto figure = [&](std::string_view key) { return fmt::format("{}{}", sign, player[key].asInt()); };
    ui.setText("ui_num_fighting_power", mightText(player["fc"].asInt()));
    ui.setText("ui_text_p_dmg", figure("atk"));
    ui.setText("ui_text_p_def", figure("def"));
    ui.setText("ui_text_m_dmg", figure("matk"));
    ui.setText("ui_text_m_def", figure("mdef"));
    ui.show("ui_img_is_friend", player["isFriend"].asBool());
}

int cheersFor(JsonView assistant)
{
    constexpr int ForAFriend = 10;
    constexpr int ForAStranger = 5;
    return assistant["isFriend"].asBool() ? ForAFriend : ForAStranger;
}

} // namespace qen
