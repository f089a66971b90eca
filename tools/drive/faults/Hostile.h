// What a hostile server sends in place of a package or a reply, and what must hold once the game has had it.
#pragma once

#include "tools/drive/GameLog.h"
#include "tools/drive/faults/FaultyProxy.h"

#include <json/value.h>

#include <chrono>
#include <optional>
#include <string>

namespace qen::drive {

bool isHostile(FaultKind kind);

/// The zip or the reply that the proxy sends instead of asking the server; nothing for the kinds that change the
/// server's answer. `path` is the request's, such as "/config" or "/songs/glass_rain_ogg.zip".
std::optional<std::string> hostileAnswer(FaultKind kind, const std::string& path);
/// Gives every text at any depth a line break, a forged line, controls, direction marks and format marks.
void makeTextsHostile(Json::Value& value);

/// Taken before the fault strikes. Afterwards the device id is as it was, the game's folder holds only its own
/// files and those of real packages, nothing lies beside it, and every line of the log is a single line. The game
/// has followed no redirect, and has given up on a server that stalls within half a minute.
class HostileAftermath {
public:
    HostileAftermath(std::string dataDir, FaultKind kind);
    /// When the game has seen the fault: its transfer has ended.
    void struck(const FaultyProxy& proxy);
    void check(GameLog& log, const FaultyProxy& proxy) const;

private:
    std::string m_dataDir;
    FaultKind m_kind;
    std::optional<std::string> m_deviceId;
    std::chrono::steady_clock::duration m_waited{};
};

} // namespace qen::drive
