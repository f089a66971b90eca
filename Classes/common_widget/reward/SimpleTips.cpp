/*
 * Fills a small pop-up with the icon, name, type, quality and description of one reward, and
 * stretches it to fit the text. Name and description are looked up by type alone, so rewards of
 * one type read the same. Any tap closes it.
 */
#include "common_widget/reward/SimpleTips.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/item/ItemCodes.h"
#include "common_widget/item/Quality.h"
#include "common_widget/reward/PublicUtility.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/player/DataManager.h"
#include "engine/ui/Layout.h"

#include <fmt/format.h>

namespace qen {

void SimpleTips::onEnter()
{
    Json::Value reward = enterArg().asJson().value();
    // A count of 0 keeps showReward() from drawing a badge on the icon.
    memberOf(reward, "count") = 0;
    const ItemType type = typeOf(reward);

    const auto ui = content().add<Layout>("all_ui_layout_res/ui_layout_simple_tips.json");
    mountReward(*ui, "ui_img_icon_board", reward, false)->ignoreTouches();
    ui->setText("ui_fnt_name", text(fmt::format("item_{}_name", static_cast<int>(type))));
    ui->image("ui_img_type").setPicture(DataManager::getTypeFntName(type));
    ui->image("ui_img_qlt").setPicture(qualityTag(JsonView(reward)["qlty"].asInt()));

    constexpr float OneLine = 20;
    Label& description = ui->label("ui_fnt_desc");
    showMarkup(description, text(fmt::format("item_{}_desc", static_cast<int>(type))));
    // The layout is made for one line. A description 60 high gives a growth of 40: the frame
    // becomes 40 higher and the foot moves down by 40.
    const float growth = description.size().height - OneLine;
    Node& frame = ui->node("ui_img_bg");
    frame.setSize({frame.size().width, frame.size().height + growth});
    Node& foot = ui->node("ui_move_item");
    foot.setY(foot.position().y - growth);
}

void SimpleTips::onTouchEnded(const Touch&)
{
    close(closedWithoutAction());
}

} // namespace qen
