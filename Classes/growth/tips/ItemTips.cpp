/*
 * Holds what the item pop-ups share: taking the icon from the argument, showing it with a
 * fragment's numbers, and closing with the player's choice. build has to run before the other
 * helpers, because they read the icon and the layout that it sets. A sale of one piece is answered
 * at once, whereas a larger stack is passed on to the quantity chooser together with the icon.
 */
#include "growth/tips/ItemTips.h"

#include "core/GameManager.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "growth/bag/ItemRules.h"

#include <fmt/format.h>

namespace qen {

void ItemTips::build(const std::string& layoutFile)
{
    // An argument without an icon is replaced by an empty tile, because item() dereferences m_icon
    // unchecked. Items on show and those with id 0 then keep the data they came with.
    m_icon = enterArg().as<IconTile>();
    if (!m_icon)
        m_icon = make<IconTile>();
    // The icon's copy may be older than the bag's entry.
    if (const Json::Value* entry = isDemo() || idOf(item()) == 0 ? nullptr : player().findItem(item()))
        m_icon->setEquipmentData(*entry);

    m_ui = content().add<Layout>(layoutFile);
    m_ui->mount("ui_img_icon_board", IconTile::createStill(item()));
    if (isFragment())
        showFragment();
}

void ItemTips::showFragment()
{
    constexpr Color Short{255, 24, 0};
    constexpr Color Enough{150, 255, 0};
    const Fragment& fragment = tables().m_fragmentMap[codeOf(item())];
    // An item on show carries its number under "count", a bag entry under "amount".
    const int owned = item()[isDemo() ? "count" : "amount"].asInt();
    Label& count = m_ui->label("ui_fnt_frag_count");
    count.setText(fmt::format("{}/{}", owned, fragment.size));
    count.setColor(owned < fragment.size ? Short : Enough);
    count.setVisible(true);

    m_ui->show("panel_frag", !isDemo());
    m_ui->setText("ui_fnt_coins_f", fragment.sellCoins);
    m_ui->setText("ui_fnt_combain_coins", fragment.mergeCoins);
    m_ui->onTap("ui_btn_sell_f", [this] { sellStack(); });
    m_ui->onTap("ui_btn_combine", [this] { close(Value::array(PopResultTips, ItemAction::MergeFragment, m_icon)); });
}

bool ItemTips::isFragment() const
{
    return typeOf(item()) == ItemType::Fragment;
}

int ItemTips::wholeCode() const
{
    // Lets callers look up the finished item's record without asking whether they hold a fragment.
    return isFragment() ? tables().m_fragmentMap[codeOf(item())].itemCode : codeOf(item());
}

void ItemTips::sellStack()
{
    // A type for which stackSaleOf gives nothing does nothing here, and the pop-up stays open.
    const int amount = item()["amount"].asInt();
    if (amount > 1)
        askHowMany(QuantityMode::Sell, amount, describeItem(item()).sellCoins);
    else if (const StackSale* sale = stackSaleOf(typeOf(item())))
        close(Value::array(PopResultTips, sale->action, m_icon, amount));
}

void ItemTips::askHowMany(QuantityMode mode, int most, int unitPrice)
{
    // Closes without an action because the chooser will give the answer instead. The order of
    // mode, most, price and icon is the one it reads for selling and using, but not for buying.
    close(closedWithoutAction());
    scenes().pushScene("SellBooksTips", Value::array(mode, most, unitPrice, m_icon));
}

void ItemTips::offerSources(bool hasSources)
{
    m_ui->show("ui_btn_get", hasSources && (!isDemo() || item()["get"].asBool()));
    m_ui->onTap("ui_btn_get", [this] {
        close(closedWithoutAction());
        scenes().pushScene("ItemGetListTips", Value::array(codeOf(item()), typeOf(item())));
    });
}

} // namespace qen
