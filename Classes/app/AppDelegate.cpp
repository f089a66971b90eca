/*
 * Turns the host's lifecycle calls into steps on the director, the sound, the current scene and
 * the notifications. The first surface launches the game, while later ones only restore what lived
 * in the lost GL context. Going to the background and coming back mirror each other step by step,
 * so what one stops the other must start again.
 */
#include "app/AppDelegate.h"

#include "app/Screens.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/net/HeartBeat.h"
#include "core/platform/GamePlatform.h"
#include "core/platform/Host.h"
#include "core/platform/NotifySys.h"
#include "core/screen/SceneManager.h"
#include "engine/io/Sound.h"
#include "engine/scene/Director.h"

#include <utility>

namespace qen::AppDelegate {

void onSurfaceCreated(Size pixels)
{
    static bool launched = false;
    Director::getInstance().setFrameSize(pixels);
    // The exchange returns the old value: false on the first call, which launches, and true on
    // each later one.
    if (std::exchange(launched, true)) {
        Director::getInstance().onContextLost();
    } else {
        Director::setGlDefaults();
        game().initialize(registerScreens);
    }
    // Once the game has told the host where its activity is.
    Director::getInstance().setDotsPerInch(static_cast<float>(Host::current().getDPI()));
}

void onEnterBackground()
{
    Director::getInstance().stopFrames();
    Sound::pauseMusic();
    Sound::pauseAllEffects();
    scenes().pauseCurScene();
    NotifySys::getInstance().notify();
}

void onEnterForeground()
{
    HeartBeat::beatCount = 0;
    Director::getInstance().startFrames();
    Sound::resumeMusic();
    Sound::resumeAllEffects();
    scenes().resumeCurScene();
    NotifySys::getInstance().cancleNotify();
    // A payment may have gone through while the game was away.
    if (const auto recharge = hub().layer<PaymentListener>("ShopRechargeLayer"); recharge && !player().isNUll())
        recharge->checkPaidOrders();
}

void onExit()
{
    // There may be no running scene, as when the host quits early.
    if (const auto scene = Director::getInstance().runningScene())
        scene->exitStage();
    HttpClient::getInstance().shutdown();
    GamePlatform::platformExit();
}

} // namespace qen::AppDelegate
