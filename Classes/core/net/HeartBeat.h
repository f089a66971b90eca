// Keeps the session alive with a silent request every two minutes, and fetches the player's data anew when the
// server's day has turned.
#pragma once

#include "engine/scene/Object.h"

#include <cstdint>
#include <optional>

namespace qen {

class Reply;

class HeartBeat : public Object {
public:
    /// The latest heartbeat; the login screen creates and owns it.
    static inline std::weak_ptr<HeartBeat> heartBeatPtr;
    /// Successful beats since the start or since the last return to the foreground.
    static inline int beatCount = 0;

    void init() override;
    void startBeat() { m_beating = true; }
    void stopBeat() { m_beating = false; }

private:
    void update(float dt);
    void onBeat(const Reply& reply);
    static void onBeatFailed(const Reply& reply);
    static void refreshDay();

    float m_sinceCheck = 0;
    std::int64_t m_lastMark = 0;
    std::optional<unsigned> m_day;
    bool m_beating = false;
};

} // namespace qen
