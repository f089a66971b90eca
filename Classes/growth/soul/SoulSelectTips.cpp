/*
 * Closes with the tapped quality as the third element of the result, where UpSoulLayer::onPopBack
 * reads it; None there leaves its selection alone.
 */
#include "growth/soul/SoulSelectTips.h"

#include "engine/ui/Layout.h"

namespace qen {

void SoulSelectTips::onEnter()
{
    const auto ui = content().add<Layout>("all_ui_layout_res/ui_layout_soulSelectTips.json");
    ui->onTap("btn_green", [this] { pick(SoulPick::Green); });
    ui->onTap("btn_blue", [this] { pick(SoulPick::Blue); });
    ui->onTap("btn_purple", [this] { pick(SoulPick::Purple); });
}

void SoulSelectTips::pick(SoulPick choice)
{
    close(Value::array(PopResultTips, PopResultClosed, choice));
}

} // namespace qen
