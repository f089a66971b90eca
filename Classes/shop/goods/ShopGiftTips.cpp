/*
 * Fills the pop-up with the pack's price and a grid of its contents, then closes with the player's
 * answer; the purchase is left to the screen that receives that answer.
 */
#include "shop/goods/ShopGiftTips.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/list/ListView.h"
#include "common_widget/reward/PublicUtility.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"

namespace qen {
namespace {

constexpr int TouchPriority = -1;

void showPackPrice(Widget& ui, const ShopItem& pack)
{
    ui.show("pnl_hasDiscount", pack.isDiscounted());
    ui.show("pnl_noDiscount", !pack.isDiscounted());
    ui.setText("pnl_hasDiscount/atl_oriPrice", pack.cny);
    ui.setText("pnl_hasDiscount/atl_nowPrice", pack.unitPrice());
    ui.setText("pnl_noDiscount/atl_nowPrice", pack.unitPrice());
}

void listContents(Widget& ui, const std::vector<SubItem>& items)
{
    // The list fills its rows through this function, so it holds its own copy of the items.
    const auto fill = [items](Widget& row, int line) {
        // Hands over the items from this row's first one on. The row count below keeps that start
        // within the list.
        mountRewards(row, "pnl_%d", std::span(items).subspan(static_cast<std::size_t>(line) * GridColumns));
    };
    // Rounds up, so a partly filled last row counts: with four columns, nine items would need (9 +
    // 3) / 4 = 3 rows.
    addList(ui, {.panel = "pnl_scroll", .row = "pnl_cell", .fill = fill})
        ->reload((std::ssize(items) + GridColumns - 1) / GridColumns);
}

} // namespace

void ShopGiftTips::onEnter()
{
    const ShopItem& pack = tables().m_shopItemMap[enterArg()[0].asInt()];
    m_code = pack.code;
    const auto ui = content().add<Layout>("ui_layout_shop/ui_layout_gift_tips.json", TouchPriority);
    ui->image("img_pack").setPicture(pack.icon.empty() ? "" : "icon/" + pack.icon);
    ui->setText("lbl_info", text("gift_contains", pack.name));
    showPackPrice(*ui, pack);
    listContents(*ui, pack.rewards);

    // A pack without contents can be looked at but not bought.
    ui->button("btn_buy").setActive(!pack.rewards.empty());
    ui->onTap("btn_buy", [this] { onBuy(); });
    closeOnOutsideTap(ui->node("pnl_scroll"), [this] { close(Value::array(PopResultShop, PopResultClosed)); });
}

void ShopGiftTips::onBuy()
{
    close(purchaseConfirmed(m_code));
}

} // namespace qen
