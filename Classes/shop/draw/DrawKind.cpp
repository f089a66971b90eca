#include "shop/draw/DrawKind.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "shop/ShopScreen.h"

#include <fmt/core.h>

namespace qen {

DrawIndex drawIndexOf(int code)
{
    for (const DrawIndex index : {SkillBookDraw, FriendDraw, GoldDraw})
        if (code == DrawKinds[index].single || code == DrawKinds[index].ten)
            return index;
    return EquipmentDraw;
}

int drawPrice(int code)
{
    return tables().m_lotteryMap[code].expend;
}

bool checkEnough(int code)
{
    const std::string_view currency = DrawKinds[drawIndexOf(code)].currency;
    if (currency == "cny")
        return checkCny(drawPrice(code));
    const bool enough = player().attribute(currency).asInt() >= drawPrice(code);
    if (!enough)
        toast(text(fmt::format("{}_not_enough", currency)));
    return enough;
}

void showGuarantee(Widget& panel, const DrawKind& kind, int drawsBeforePrize)
{
    panel.setText("atl_times", drawsBeforePrize);
    panel.setText("lbl_btmTips", text(kind.prizeAheadKey));
    panel.setText("lbl_btmTipsNow", text(kind.prizeDueKey));
    panel.show("atl_times", drawsBeforePrize != 0);
    panel.show("lbl_btmTips", drawsBeforePrize != 0);
    panel.show("lbl_btmTipsNow", drawsBeforePrize == 0);
}

} // namespace qen
