#include "growth/bag/PopSaleLayer.h"

#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "engine/ui/Layout.h"

namespace qen {

std::optional<int> qualityToSell(BatchSellChoice choice)
{
    switch (choice) {
    case BatchSellChoice::White: return 1;
    case BatchSellChoice::Green: return 2;
    case BatchSellChoice::Blue: return 3;
    default: return {};
    }
}

void PopSaleLayer::onEnter()
{
    const auto ui = add<Layout>("all_ui_layout_res/ui_layout_pop_sale.json");
    ui->onTap("ui_btn_white", [this] { close(BatchSellChoice::White); });
    ui->onTap("ui_btn_green", [this] { closeIfConfirmed(BatchSellChoice::Green, "sell_greens"); });
    ui->onTap("ui_btn_blue", [this] { closeIfConfirmed(BatchSellChoice::Blue, "sell_blues"); });
    ui->onTap("pop_sale", [this] { close(BatchSellChoice::Closed); });
}

void PopSaleLayer::closeIfConfirmed(BatchSellChoice choice, std::string_view questionKey)
{
    confirm(text(questionKey), *this, [this, choice] { close(choice); });
}

} // namespace qen
