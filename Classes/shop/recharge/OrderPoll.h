// Asks the server once a second whether an order has been paid, for a minute at most. It is no node, so it goes on
// whatever is on stage; dropping it ends it. The order itself is remembered elsewhere until the server has answered.
#pragma once

#include "core/Request.h"

namespace qen {

class OrderPoll : public Object {
public:
    /// Once at most, one of them: `onPaid` when the player has the diamonds, `onRefused` when the server will never
    /// give them.
    OrderPoll(std::string orderId, std::function<void()> onPaid, std::function<void()> onRefused);
    void init() override;
    /// Answered, or given up.
    bool isDone() const { return m_isAnswered || m_requestsSent >= MostRequests; }

    static constexpr int MostRequests = 60;

private:
    void update(float dt);
    void requestOrder();
    void onOrderAck(const Reply& reply);

    std::string m_orderId;
    std::function<void()> m_onPaid;
    std::function<void()> m_onRefused;
    int m_requestsSent = 0;
    float m_sinceRequest = 0;
    bool m_isAnswered = false;
};

} // namespace qen
