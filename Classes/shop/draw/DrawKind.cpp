/*
 * Works out from a draw's code which kind it is, what it costs and whether the player can pay. The
 * kind decides the currency, the lottery table the price.
 */
#include "shop/draw/DrawKind.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"
#include "shop/ShopScreen.h"

#include <fmt/core.h>

#include <map>

namespace qen {

DrawIndex drawIndexOf(int code)
{
    for (const DrawIndex index : {SkillBookDraw, FriendDraw, GoldDraw})
        if (code == DrawKinds[index].single || code == DrawKinds[index].ten)
            return index;
    // Every code that belongs to none of the three kinds above ends up here, even an unknown one.
    return EquipmentDraw;
}

int drawPrice(int code)
{
    return tables().m_lotteryMap[code].expend;
}

bool checkEnough(int code)
{
    const std::string_view currency = DrawKinds[drawIndexOf(code)].currency;
    // This currency has a check of its own; the others build their message key from the name, such
    // as "fsp_not_enough".
    if (currency == "cny")
        return checkCny(drawPrice(code));
    const bool enough = player().attribute(currency).asInt() >= drawPrice(code);
    if (!enough)
        toast(text(fmt::format("{}_not_enough", currency)));
    return enough;
}

std::string_view shortOfFor(int code)
{
    static const std::map<std::string_view, std::string_view> Reasons{
        {"cny", "lottery_short_cny"}, {"fsp", "lottery_short_fsp"}, {"coins", "lottery_short_coins"}};
    const std::string_view currency = DrawKinds[drawIndexOf(code)].currency;
    // Compares like checkEnough() but shows no message. A new currency needs an entry in Reasons,
    // or at() throws once the player is short of it.
    return player().attribute(currency).asInt() >= drawPrice(code) ? "" : Reasons.at(currency);
}

void showGuarantee(Widget& panel, const DrawKind& kind, int drawsBeforePrize)
{
    panel.setText("atl_times", drawsBeforePrize);
    panel.setText("lbl_btmTips", text(kind.prizeAheadKey));
    panel.setText("lbl_btmTipsNow", text(kind.prizeDueKey));
    // At 0 only the text for a prize that is due shows; otherwise the count and the other text do.
    panel.show("atl_times", drawsBeforePrize != 0);
    panel.show("lbl_btmTips", drawsBeforePrize != 0);
    panel.show("lbl_btmTipsNow", drawsBeforePrize == 0);
}

} // namespace qen
