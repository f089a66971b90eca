/*
 * Fills a layout with the assisting player's card and the gains from the fight, then shows one
 * button to a friend, or an offer with two buttons to a stranger. It reads everything from
 * player().m_assistFriend and keeps only the id, for the request that onOK() sends. All three
 * buttons end in onCancel(), which goes to MainScene.
 */
#include "battle/results/AssistEnd.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/PlayerHead.h"
#include "core/GameManager.h"
#include "core/Request.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "engine/anim/Armature.h"
#include "engine/ui/Layout.h"
#include "hub/social/PlayerRow.h"
#include "hub/social/PlayerTips.h"

#include <fmt/format.h>

namespace qen {
namespace {

std::string gainText(int gain)
{
    return fmt::format("+{}", gain);
}

} // namespace

void AssistEnd::onEnter()
{
    const JsonView assistant = player().m_assistFriend;
    const bool isFriend = assistant["isFriend"].asBool();
    // onOK() runs on a later tap and works from this stored id, without the assistant's data.
    m_assistantId = idOf(assistant);

    Layout& ui = *add<Layout>("all_ui_layout_res/ui_layout_assist_end.json");
    showPlayer(ui, assistant, {.vip = "ui_nb_vip", .level = "ui_text_level", .name = "ui_text_name"});
    // Here only a sex of 1 is a boy's; any other is drawn as a girl.
    ui.image("ui_img_head").setPicture(headPicture(assistant["sex"].asInt() == 1 ? 1 : 0));
    ui.setText("ui_num_fighting_power", mightText(assistant["fc"].asInt()));
    ui.setText("ui_text_patk", gainText(assistant["atk"].asInt()));
    ui.setText("ui_text_matk", gainText(assistant["matk"].asInt()));
    ui.setText("ui_text_pdef", gainText(assistant["def"].asInt()));
    ui.setText("ui_text_mdef", gainText(assistant["mdef"].asInt()));
    ui.setText("ui_text_addpoint", gainText(cheersFor(assistant)));
    ui.setText("ui_text_totalpoint", player().attribute("fsp").asInt());
    showMarkup(ui.label("ui_text_add_friend"), text("add_friend", assistant["nickname"].asString()));

    // The friend's single button and the stranger's offer never show together, as they hang on
    // opposite values of isFriend.
    ui.show("ui_btn_ok_0", isFriend);
    for (const char* offer : {"ui_text_add_friend", "ui_btn_ok", "ui_btn_cancel"})
        ui.show(offer, !isFriend);
    ui.onTap("ui_btn_ok", [this] { onOK(); });
    ui.onTap("ui_btn_ok_0", onCancel);
    ui.onTap("ui_btn_cancel", onCancel);

    ui.playTimeline("anim_begin");
    Armature::playOn(ui.node("pnl_shine"), "anim_assist_end");
}

// Sends the friend request without a reply handler and leaves at once, so the scene change waits
// for no answer.
void AssistEnd::onOK() const
{
    Request("friend.add").param("id", m_assistantId).paramsFirst().silent().send();
    forgetPlayerCard(m_assistantId);
    onCancel();
}

void AssistEnd::onCancel()
{
    scenes().replaceScene("MainScene");
}

} // namespace qen
