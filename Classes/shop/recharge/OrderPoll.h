// Asks the server once a second whether an order has been paid, for a minute at most. It is no node, so it goes on
// whatever is on stage; dropping it ends it.
#pragma once

#include "core/Request.h"

namespace qen {

class OrderPoll : public Object {
public:
    /// `onPaid` runs once at most, when the player has the diamonds.
    OrderPoll(std::string orderId, std::function<void()> onPaid);
    void init() override;

private:
    void update(float dt);
    void requestOrder();
    void onOrderAck(const Reply& reply);

    std::string m_orderId;
    std::function<void()> m_onPaid;
    int m_requestsSent = 0;
    float m_sinceRequest = 0;
    bool m_paid = false;
};

} // namespace qen
