/*
 * A tick each second counts down to the next point of power, and at zero asks the server for the
 * true amount if the hero is below the limit. The reply sets both the power and the next
 * countdown; if it fails or has no number, the point is added here instead. Every change made by
 * setPower() is stored in the player's data first and then announced through the callback. Buying
 * power is a separate path: offer, confirmation, purchase, and then a reset of the countdown.
 */
#include "hub/main/PowerClock.h"

#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"

namespace qen {
namespace {

constexpr int NotEnoughDiamonds = 906;
constexpr int NoPurchasesLeft = 907;
constexpr int PowerIsFull = 908;

int power()
{
    return player().attribute("power").asInt();
}

int vipLevel()
{
    return player().attribute("vip").asInt();
}

} // namespace

int powerLimit()
{
    return tables().m_playerBaseMap[player().attribute("level").asInt()].powerLimit;
}

void PowerClock::init()
{
    schedule("tick", 1, [this] { updatePower(); });
}

void PowerClock::updatePower()
{
    // Before the player's data has arrived there is neither a level to take the limit from nor a
    // power to compare.
    if (player().attribute("level").isNull() || player().attribute("power").isNull())
        return;
    // A countdown of 3 takes three ticks to reach 0, and the fourth one asks the server.
    if (m_countdown > 0)
        --m_countdown;
    else if (power() < powerLimit())
        recover();
}

void PowerClock::recover()
{
    if (!player().section("inited").asBool())
        return;
    Request("player.recover")
        .silent()
        .onFailure([this](const Reply&) { recoverLocally(); })
        .send(
            this,
            [this](const Reply& reply) {
                reply.data()["power"].isNumber() ? onRecovered(reply.data()) : recoverLocally();
            },
            OwnCodes);
}

void PowerClock::onRecovered(JsonView data)
{
    setPower(data["power"].asInt());
    // At full power nothing is due, so the countdown rests at 0, and updatePower() stays idle
    // until power drops below the limit.
    m_countdown = data["full"].asBool() ? 0 : data["dtime"].asInt();
}

void PowerClock::recoverLocally()
{
    // Checked again here because recover() can also be called from outside, at full power or in
    // the middle of a countdown, and a failure must not give a point early.
    if (power() >= powerLimit() || m_countdown > 0)
        return;
    setPower(power() + 1);
    m_countdown = tables().intSetting("powerCountDown");
}

void PowerClock::setPower(int power)
{
    memberOf(player()["attribute"], "power") = power;
    // Comes after the new value is stored, so a listener that reads the player's data sees it.
    m_onPowerChanged();
}

void PowerClock::restIfFull()
{
    if (power() >= powerLimit())
        reset();
}

void PowerClock::offerPower()
{
    // A potion or a new level can take it over the limit, and the server sells nothing then either.
    if (power() >= powerLimit())
        return toast(refusalText(PowerIsFull));
    Request("recoverpower.info").send(this, &PowerClock::onOffer, OwnCodes);
}

void PowerClock::onOffer(const Reply& reply)
{
    if (!reply.ok())
        return;
    // The day's allowance is the VIP level's own share plus the basic one that everybody has.
    const int mostPerDay = tables().m_vipInfoMap[vipLevel()].buyPower + tables().intSetting("buyPowerMaxTimes");
    confirm(
        text("supply_strength_confirm", reply.data()["cny"].asInt(), "\n", reply.data()["times"].asInt(), mostPerDay),
        *this, [this] {
            Request("recoverpower.buy").apply(updatePlayerFromData).send(this, &PowerClock::onBought, OwnCodes);
        });
}

void PowerClock::onBought(const Reply& reply)
{
    switch (reply.code()) {
    // With the countdown at 0, the next tick asks the server again if the power is still below the
    // limit.
    case 0: reset(); return toast(text("power_recover", player().section("attadd")["power"].asInt()));
    case NotEnoughDiamonds: return showAlertDialog(text("cny_not_enough"), AlertRecharge);
    case NoPurchasesLeft:
        if (vipLevel() < HighestVip)
            return showAlertDialog(text("novip_buy_days_limited"), AlertBuyVip);
        return toast(text("buy_days_limited"));
    default: return toast(refusalText(reply.code()));
    }
}

} // namespace qen
