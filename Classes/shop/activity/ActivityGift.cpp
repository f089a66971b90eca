/*
 * Takes a gift code from the text field, sends it to be redeemed, and shows the rewards or the
 * refusal that the reply brings.
 */
#include "shop/activity/ActivityGift.h"

#include "common_widget/reward/PublicUtility.h"
#include "core/Request.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "shop/activity/EventParts.h"

namespace qen {
namespace {

void onRedeemed(const Reply& reply)
{
    if (!reply.ok())
        return toast(refusalText(reply.code()));
    floatRewards(reply);
}

} // namespace

void ActivityGift::onEnter()
{
    m_ui = addEventLayout(*this, "gift_activity");
    m_ui->onTap("ui_btn_get", [this] { onClickGet(); });
    m_ui->onTap("ui_input_area", [this] { m_ui->field("ui_input_code").openKeyboard(); });
    m_ui->playTimeline("idle");
}

void ActivityGift::onClickGet()
{
    TextField& field = m_ui->field("ui_input_code");
    field.closeKeyboard();
    // An empty field and one with nothing but spaces both give npos, so neither sends a request.
    // Any other text is sent as typed, surrounding spaces included.
    if (field.text().find_first_not_of(' ') == std::string::npos)
        return toast(text("code_intpu"));
    Request("activity.activecode.accept")
        .param("code", formEncoded(field.text()))
        .paramsFirst()
        .apply(grantRewards)
        .send(this, onRedeemed, OwnCodes);
}

} // namespace qen
