/*
 * Lets the player pick a number and answers with it in the form that the mode asks for. onEnter
 * reads the limit and the price first, since the buttons and the texts depend on them. Each change
 * of the number goes through setCount, which keeps it in range and refreshes the total and the
 * confirm button, and answer reads the result on confirming.
 */
#include "growth/tips/SellBooksTips.h"

#include "common_widget/item/IconTile.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "growth/bag/ItemRules.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen {
namespace {

constexpr int MostAtOnce = 999;
constexpr int NoLimit = -1;

} // namespace

void SellBooksTips::onEnter()
{
    const bool buying = mode() == QuantityMode::Buy;
    // The argument's layout depends on the mode: buying has the price at 1 and the limit at 3, the
    // others the limit at 1 and the price at 2.
    const int available = enterArg()[buying ? 3 : 1].asInt();
    // Only buying knows a limit of -1, which then becomes 999.
    const bool limited = !buying || available != NoLimit;
    m_maximum = limited ? available : MostAtOnce;
    m_unitPrice = enterArg()[buying ? 1 : 2].asInt();

    m_ui = content().add<Layout>("all_ui_layout_res/ui_layout_sellBooksTips.json");
    m_ui->onTap("btn_ok", [this] { close(m_count >= 1 ? answer() : closedWithoutAction()); });
    m_ui->onTap("btn_cancel", [this] { close(closedWithoutAction()); });
    m_ui->onTap("btn_max", [this] { setCount(m_maximum); });
    m_ui->onTap("btn_min", [this] { setCount(1); });
    // The format always writes the sign, so the buttons are named "btn_-10", "btn_-1", "btn_+1"
    // and "btn_+10".
    for (const int step : {-10, -1, +1, +10})
        m_ui->onTap(fmt::format("btn_{:+}", step), [this, step] { setCount(m_count + step); });
    showMode(limited);
    setCount(m_maximum);
}

void SellBooksTips::showMode(bool limited)
{
    using enum QuantityMode;
    m_ui->show("lbl_sell", mode() == Sell);
    m_ui->show("lbl_buy", mode() == Buy);
    m_ui->show("lbl_use", mode() == Use);
    m_ui->show("Label_tool", mode() == Sell);
    m_ui->show("Label_canBuy", mode() == Buy && limited);
    m_ui->show("Label_canUse", mode() == Use);
    m_ui->show("lbl_remain", limited);
    // Shows the full number available, even where setCount stops at 999.
    m_ui->setText("lbl_remain", text(mode() == Sell ? "Activity_count" : "Activity_times", m_maximum));
    m_ui->show("pnl_AllPrice", mode() != Use);
    m_ui->show("Image_coin", mode() == Sell);
    m_ui->show("Image_cny", mode() == Buy);
}

void SellBooksTips::setCount(int count)
{
    // With none left the count stays at 0, which cannot be confirmed.
    const int most = std::clamp(m_maximum, 0, MostAtOnce);
    // The lower bound may not exceed the upper one, hence the min. With 5 left, a wish for 15
    // gives 5 and one for -5 gives 1.
    m_count = std::clamp(count, std::min(1, most), most);
    m_ui->setText("atl_num", m_count);
    // Multiplied in 64 bits: 999 pieces at 3,000,000 make 2,997,000,000, too much for a 32-bit
    // int.
    m_ui->setText("pnl_AllPrice/atl_price", std::int64_t{m_unitPrice} * m_count);
    m_ui->button("btn_ok").setActive(m_count >= 1);
}

Value SellBooksTips::answer() const
{
    if (mode() == QuantityMode::Buy)
        return Value::array(PopResultShop, QuantityMode::Buy, enterArg()[2], m_count);
    const auto icon = enterArg()[3].as<IconTile>();
    if (mode() == QuantityMode::Use)
        return Value::array(PopResultTips, ItemAction::Use, icon, m_count);
    // Without an icon, or for a type that has no stack sale, the answer is the same as for
    // cancelling.
    const StackSale* sale = icon ? stackSaleOf(typeOf(icon->item())) : nullptr;
    return sale ? Value::array(PopResultTips, sale->action, icon, m_count) : closedWithoutAction();
}

} // namespace qen
