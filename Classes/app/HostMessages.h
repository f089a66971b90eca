// What the host and the union SDK tell the game. Either may speak on any thread: the message waits in the director's
// queue and is acted on by the main thread, in the order of arrival.
#pragma once

#include "core/platform/CUnionSDK.h"
#include "core/platform/GamePlatform.h"

#include <string>

namespace qen::HostMessages {

/// An unknown code is ignored.
void post(HostMessage code, std::string message);
void post(const unionsdk::Result& result);

} // namespace qen::HostMessages
