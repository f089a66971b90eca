/*
 * Shows one alert as a large dialog or a small toast, driven by the array passed on opening: text,
 * kind, OK result, cancel result and picture, in that order. init() binds the buttons once, while
 * onEnter() sets everything else anew. OK closes the layer first, then runs the result's action
 * and the step that belongs to the kind. The system variant changes only touch order and the way
 * it closes.
 */
#include "core/dialog/AlertDialogLayer.h"

#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/net/HeartBeat.h"
#include "core/screen/SceneManager.h"

namespace qen {
namespace {

constexpr int ButtonPriority = -199;
constexpr int DimPriority = -198;
constexpr int PictureTag = -301;

bool endsSession(AlertKind kind)
{
    return kind == AlertRelogin || kind == AlertRelogin2;
}

std::vector<std::string_view> buttonsOf(AlertKind kind)
{
    switch (kind) {
    case AlertOkCancel:
    case AlertGoShop: return {"ui_btn_cancel", "ui_btn_ok"};
    case AlertRetry: return {"ui_btn_retry"};
    case AlertBuyVip: return {"ui_btn_cancel", "ui_btn_vip"};
    case AlertRecharge: return {"ui_btn_cancel", "ui_btn_recharge"};
    default: return {"ui_btn_ok_0"};
    }
}

void followUp(AlertKind kind)
{
    switch (kind) {
    case AlertRelogin:
    case AlertRelogin2: return game().logOut();
    case AlertBuyVip: return hub().replaceLayer("VipLayer");
    case AlertGoShop: return hub().replaceLayer("ShopLayer");
    case AlertRecharge: return hub().replaceLayer("ShopRechargeLayer", hub().currentLayerName());
    case AlertBagFull: return hub().replaceLayer("BagLayer", Value::array(BagEntryFull, hub().currentLayerName()));
    default: return;
    }
}

} // namespace

void AlertDialogLayer::init()
{
    setTouchPriority(DimPriority);
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_pop_alert_dialog.json", ButtonPriority);
    for (const auto* button : {"ui_btn_ok", "ui_btn_ok_0", "ui_btn_vip", "ui_btn_recharge"})
        m_ui->onTap(button, [this] { onOk(); });
    m_ui->onTap("ui_btn_cancel", [this] { close(enterArg()[3]); });
    m_ui->onTap("ui_btn_retry", [this] { onRetry(); });
}

void AlertDialogLayer::onEnter()
{
    const bool isToast = kind() == AlertToast;
    setOpacity(isToast ? 0 : DimOpacity);
    m_ui->show("dlg_big", !isToast);
    m_ui->show("dlg_small", isToast);
    // A toast's sequence that is still running would end by closing the alert that opens now.
    m_ui->node("dlg_small").stopAllActions();
    if (isToast)
        showToast(enterArg()[0].asString());
    else
        showMessage(enterArg()[0].asString());
    showPicture(isToast ? nullptr : enterArg()[4].as<Node>());

    // The beat stops as soon as a relogin alert opens, not when it is answered.
    if (const auto heartBeat = HeartBeat::heartBeatPtr.lock(); heartBeat && endsSession(kind()))
        heartBeat->stopBeat();
}

void AlertDialogLayer::showPicture(const NodePtr& picture)
{
    // The dialog grows upwards by the picture's room; the picture stands over the text, in the top of the text's own
    // room, which a question of one or two lines leaves free.
    constexpr Size Plain{540, 330};
    constexpr float PictureRoom = 60;
    constexpr float OverText = 5;
    Node& dialog = m_ui->node("dlg_big");
    // Removed even when no new picture comes, so that nothing of the previous alert stays; the
    // height likewise returns to 330.
    dialog.removeChildByTag(PictureTag);
    dialog.setSize({Plain.width, picture ? Plain.height + PictureRoom : Plain.height});
    if (!picture)
        return;
    picture->setName("img_alert_picture");
    picture->setPosition(Plain.width / 2, Plain.height + OverText);
    dialog.addChild(picture, 0, PictureTag);
}

void AlertDialogLayer::showMessage(const std::string& message)
{
    const std::size_t lineFeed = message.find('\n');
    const bool hasSubText = lineFeed != std::string::npos && lineFeed > 0;
    // Without a line feed the whole message lands here, since substr() takes npos as up to the
    // end.
    m_ui->setText("ui_text_area_content", message.substr(0, lineFeed));
    m_ui->setText("ui_text_sub_ctn", hasSubText ? message.substr(lineFeed + 1) : "");
    m_ui->show("ui_text_sub_ctn", hasSubText);

    // All are hidden first, because the previous alert's kind may have shown others.
    for (const NodePtr& button : m_ui->node("pnl_buttons").children())
        button->setVisible(false);
    for (const std::string_view button : buttonsOf(kind()))
        m_ui->show(button);
}

void AlertDialogLayer::showToast(const std::string& message)
{
    m_ui->setText("ui_text_area_content_s", message);
    m_ui->setText("ui_text_area_content_s_0", message);
    Node& notice = m_ui->node("dlg_small");
    // A finished toast leaves the scale at 0. The sequence below lasts 1.22 seconds in all and
    // closes with a null result.
    notice.setScale(1);
    notice.runAction(
        sequence(scaleTo(0.06F, 1.3F), scaleTo(0.06F, 1), delay(1), scaleTo(0.1F, 0), call([this] { close({}); })));
}

void AlertDialogLayer::onOk()
{
    // Copies, since the screen below may answer the result with the next alert.
    const AlertKind answered = kind();
    const Value result = enterArg()[2];
    close(result);
    if (const auto action = result.as<AlertAction>())
        action->run();
    followUp(answered);
}

// A new alert is ignored while one is open, so this one closes before the requests go out and can
// fail again.
void AlertDialogLayer::onRetry()
{
    close({});
    game().retryRequest();
}

void SystemDialogLayer::init()
{
    // It is drawn over an alert that opens after it, so it must hear of touches before that one too.
    constexpr int Lead = 10;
    // Creates m_ui, so it comes first. The layer then moves to -208 and the buttons to -209, both
    // ahead of the alert's -199.
    AlertDialogLayer::init();
    setTouchPriority(DimPriority - Lead);
    m_ui->setTouchPriority(ButtonPriority - Lead);
}

// Taps bound in the base's init() end here too, as close() is virtual, so the dialog leaves the
// level it was pushed on.
void SystemDialogLayer::close(const Value& result)
{
    scenes().popSceneEx(result, LayerLevelSystemDialog);
}

} // namespace qen
