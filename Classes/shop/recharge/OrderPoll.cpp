#include "shop/recharge/OrderPoll.h"

#include "engine/action/Scheduler.h"
#include "engine/io/Log.h"

#include <utility>

namespace qen {
namespace {

constexpr int MostRequests = 60;
constexpr float Interval = 1;

void takeDiamonds(JsonView data)
{
    if (data["success"].asBool())
        updatePlayer(data);
}

} // namespace

OrderPoll::OrderPoll(std::string orderId, std::function<void()> onPaid)
    : m_orderId(std::move(orderId)), m_onPaid(std::move(onPaid))
{
}

void OrderPoll::init()
{
    requestOrder();
    Scheduler::getInstance().everyFrame(*this, [this](float dt) { update(dt); });
}

void OrderPoll::update(float dt)
{
    m_sinceRequest += dt;
    if (!m_paid && m_requestsSent < MostRequests && m_sinceRequest >= Interval)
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
    if (!reply.ok())
        return;
    if (!reply.data()["success"].asBool())
        Log::info("pay waiting!");
    else if (!std::exchange(m_paid, true)) // On a slow line several requests are under way.
        m_onPaid();
}

} // namespace qen
