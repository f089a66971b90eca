// The application's life as a host sees it. Every call comes on the main thread, with the GL context current.
#pragma once

#include "engine/render/Geometry.h"

namespace qen::AppDelegate {

/// The host has a GL surface of that many pixels. The first one launches the game; any later one means that the old
/// context was lost.
void onSurfaceCreated(Size pixels);
void onEnterBackground();
void onEnterForeground();
/// Takes the running scene off the stage and breaks off the transfers.
void onExit();

} // namespace qen::AppDelegate
