/*
 * Shows either the road to the next level or the end of it: the level after the player's own is
 * looked up in the table, and when there is none the panel gives way to "img_max" and a full bar.
 */
#include "shop/vip/VipProgress.h"

#include "common_widget/PlayerHead.h"
#include "data/StaticData.h"
#include "engine/ui/Bar.h"

namespace qen {

void showVipProgress(Widget& ui, std::string_view nextLevelPanel, JsonView vipData)
{
    const int level = vipData["level"].asInt();
    const VipInfo* next = tables().m_vipInfoMap.find(level + 1);
    ui.setText("atl_now", vipText(level));
    ui.show(nextLevelPanel, next != nullptr);
    ui.show("img_max", next == nullptr);
    if (!next)
        return ui.bar("pro_vip").setShare(1, 1);

    const int recharged = vipData["rechargeCny"].asInt();
    ui.setText("atl_canUp", vipText(next->level));
    // With 30 recharged of 100, the text says 70 and the bar is 30/100 full.
    ui.setText("atl_needDia", std::int64_t{next->cny} - recharged);
    ui.bar("pro_vip").setShare(recharged, next->cny);
}

} // namespace qen
