// Keeps the hero's power up to date as it recovers, and sells more of it.
#pragma once

#include "core/Request.h"

namespace qen {

/// The most power that the hero recovers by waiting.
int powerLimit();

class PowerClock : public Node {
public:
    explicit PowerClock(std::function<void()> onPowerChanged) : m_onPowerChanged(std::move(onPowerChanged)) {}
    void init() override;

    /// Asks the server how much power there is and when the next point comes.
    void recover();
    void restIfFull();
    void reset() { m_countdown = 0; }
    int countdown() const { return m_countdown; }
    /// Asks the price of a refill, and the player whether to buy it.
    void offerPower();

private:
    void updatePower();
    void onRecovered(JsonView data);
    void recoverLocally();
    void setPower(int power);
    void onOffer(const Reply& reply);
    void onBought(const Reply& reply);

    std::function<void()> m_onPowerChanged;
    /// Seconds until the server is asked again.
    int m_countdown = 0;
};

} // namespace qen
