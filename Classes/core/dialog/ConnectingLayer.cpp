/*
 * Enters invisible, appears after 0.2 seconds, and builds its spinner afresh on each entry because
 * leaving removes all children.
 */
#include "core/dialog/ConnectingLayer.h"

#include "engine/anim/Armature.h"

namespace qen {
namespace {

constexpr float ShowDelay = 0.2F;
constexpr int SpinnerMovements = 4;

} // namespace

void ConnectingLayer::init()
{
    setOpacity(0);
    ArmatureCache::getInstance().load("animations/anim_loading_small/anim_loading.ExportJson");
}

void ConnectingLayer::onEnter()
{
    setVisible(false);
    scheduleOnce("show", ShowDelay, [this] { setVisible(true); });
    // Four copies lie on the same spot, each playing its own movement, 0 to 3, and blend
    // additively into one spinner.
    for (int movement = 0; movement < SpinnerMovements; ++movement) {
        const auto spinner = add<Armature>("anim_loading");
        spinner->setPosition(ScreenCenter);
        spinner->setBlend(BlendAdditive);
        spinner->play(movement);
    }
}

} // namespace qen
