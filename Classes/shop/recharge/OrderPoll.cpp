/*
 * Sends an order check at once and another whenever a second has passed since the last, without
 * waiting for the answer. A failed reply ends the poll as refused, a good one counts as paid only
 * when its data says success, and anything else leaves the poll running.
 */
#include "shop/recharge/OrderPoll.h"

#include "engine/action/Scheduler.h"
#include "engine/io/Log.h"

#include <utility>

namespace qen {
namespace {

constexpr float Interval = 1;

void takeDiamonds(JsonView data)
{
    if (data["success"].asBool())
        updatePlayer(data);
}

} // namespace

OrderPoll::OrderPoll(std::string orderId, std::function<void()> onPaid, std::function<void()> onRefused)
    : m_orderId(std::move(orderId)), m_onPaid(std::move(onPaid)), m_onRefused(std::move(onRefused))
{
}

void OrderPoll::init()
{
    requestOrder();
    Scheduler::getInstance().everyFrame(*this, [this](float dt) { update(dt); });
}

void OrderPoll::update(float dt)
{
    // Only the sending stops after the last request: an answer that arrives later still reaches
    // onOrderAck and can call either callback.
    m_sinceRequest += dt;
    if (!isDone() && m_sinceRequest >= Interval)
        requestOrder();
}

void OrderPoll::requestOrder()
{
    ++m_requestsSent;
    m_sinceRequest = 0;
    Request("order.check")
        .param("orderId", formEncoded(m_orderId))
        .paramsFirst()
        .silent()
        .apply(takeDiamonds)
        .send(this, &OrderPoll::onOrderAck, OwnCodes);
}

void OrderPoll::onOrderAck(const Reply& reply)
{
    Log::info("check result : {}", reply.code());
    // On a slow line several requests are under way: the first answer counts.
    if (m_isAnswered)
        return;
    if (!reply.ok()) {
        // Set before the callback runs, so isDone() is already true for whatever the callback
        // does.
        m_isAnswered = true;
        return m_onRefused();
    }
    if (!reply.data()["success"].asBool())
        return Log::info("pay waiting!");
    m_isAnswered = true;
    m_onPaid();
}

} // namespace qen
