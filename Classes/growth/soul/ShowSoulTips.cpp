/*
 * Shows one soul stone and, if the caller wants it, a button that leads to the upgrade screen. The
 * argument is a pair: the stone's data, and a number that is not 0 when the button shall appear.
 * onEnter draws from the stone's data and its record in the table, and onUpgrade hands the stone
 * on as it came.
 */
#include "growth/soul/ShowSoulTips.h"

#include "common_widget/item/ItemCodes.h"
#include "common_widget/item/Quality.h"
#include "common_widget/item/SoulTile.h"
#include "core/Features.h"
#include "core/Roles.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/ui/Layout.h"
#include "growth/soul/SoulForecast.h"

namespace qen {

void ShowSoulTips::onEnter()
{
    const JsonView stone = enterArg()[0].asJson();
    const bool upgradable = enterArg()[1].asInt() != 0;
    const SoulStone& record = tables().m_soulStoneMap[codeOf(stone)];

    const auto ui = content().add<Layout>("all_ui_layout_res/ui_layout_showSoulTips.json");
    showQualityName(ui->label("lbl_name"), record.name, record.qlty);
    ui->image("ui_img_qlt").setPicture(qualityTag(record.qlty));
    ui->setText("atl_level", stone["level"].asInt());
    ui->show("img_max", isAtMaxLevel(stone));
    ui->setText("lbl_attr", soulEffectText(stone));
    ui->setText("lbl_desc", record.desc);
    ui->mount("pnl_soul", SoulTile::createBare(stone));

    ui->show("pnl_show", !upgradable);
    ui->show("pnl_up", upgradable);
    ui->show("btn_up", upgradable);
    ui->onTap("btn_up", [this] { onUpgrade(); });
}

void ShowSoulTips::onTouchEnded(const Touch&)
{
    close(closedWithoutAction());
}

void ShowSoulTips::onUpgrade()
{
    const Value stone = enterArg()[0];
    if (!isSystemOpen(Feature::HuntSoul, "unlock_at"))
        return;
    // At the highest level the card stays open behind the notice, as the scenes are popped further
    // down.
    if (isAtMaxLevel(stone.asJson()))
        return toast(text("soulHasUpMax"));
    scenes().popAllScene();
    // The stone was put in a local above, so handing it on does not need the card's argument once
    // the scenes are popped.
    hub().replaceLayer("UpSoulLayer", stone);
}

} // namespace qen
