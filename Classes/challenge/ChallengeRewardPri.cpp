/*
 * Builds the badge for the two VIP privileges and can put it in the place of a widget in a given
 * layout.
 */
#include "challenge/ChallengeRewardPri.h"

#include "core/GameManager.h"
#include "data/StaticData.h"

namespace qen::ChallengeRewardPri {

WidgetPtr create(bool vip7, bool vip8)
{
    WidgetPtr badge = Widget::load("all_ui_layout_res/ui_layout_challenge_reward_pri.json");
    // A privilege has two texts, and the opposite flags keep exactly one of them visible.
    badge->show("ui_text_pri_vip7_unlock", vip7);
    badge->show("ui_text_pri_vip7_lock", !vip7);
    badge->show("ui_text_pri_vip8_unlock", vip8);
    badge->show("ui_text_pri_vip8_lock", !vip8);
    return badge;
}

void showInPlaceOf(Widget& ui, std::string_view name)
{
    const VipInfo& vip = tables().m_vipInfoMap[player().attribute("vip").asInt()];
    const WidgetPtr badge = create(vip.battleCoins != 0, vip.battleDrop != 0);
    Node& place = ui.node(name);
    place.setVisible(false);
    centerAt(*badge, place.bounds().center());
    // The badge was centred by the place's bounds, so it belongs under the same parent. Without a
    // parent it isn't added and is released on return.
    if (const NodePtr parent = place.parent())
        parent->addChild(badge);
}

} // namespace qen::ChallengeRewardPri
