/*
 * Brings messages from the host and the union SDK to the login scene and to the hub's layers. Both
 * post functions only queue a closure with the director; the work is done later in handle or
 * tokenLogin. Receivers are looked up by name at that moment, and a message whose receiver is not
 * found is dropped.
 */
#include "app/HostMessages.h"

#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/platform/LoginData.h"
#include "core/screen/SceneManager.h"
#include "engine/io/Log.h"
#include "engine/io/Sound.h"
#include "engine/scene/Director.h"

#include <utility>

namespace qen::HostMessages {
namespace {

std::shared_ptr<LoginListener> loginScene()
{
    // Looked up afresh for each message and possibly null, so both callers test it.
    return scenes().getRegisterScene<LoginListener>("LoginScene");
}

void tokenLogin(const std::string& token, const std::string& userId)
{
    if (const auto login = loginScene())
        login->tokenLogin(token, userId);
}

void loginError()
{
    if (const auto login = loginScene())
        login->loginErr();
}

void onTokenLogin(const std::string& message)
{
    // The form is user;token;platform. With "42;abc;7" userEnd is 2 and tokenEnd is 6, which gives
    // user "42", token "abc" and platform "7". Further semicolons stay in the platform part.
    const auto userEnd = message.find(';');
    // Without any semicolon userEnd is npos, and npos + 1 wraps to 0. This search then fails too,
    // so the test below catches that case.
    const auto tokenEnd = message.find(';', userEnd + 1);
    if (userEnd == 0 || tokenEnd == std::string::npos) {
        Log::warning("the host's token login is incomplete");
        return;
    }
    GamePlatform::setPlatformID(message.substr(tokenEnd + 1));
    tokenLogin(message.substr(userEnd + 1, tokenEnd - userEnd - 1), message.substr(0, userEnd));
}

/// A share is the hero's, and what the hub does with it needs the session: without one the server would only answer
/// that it has ended. A payment is remembered even so, and asked about at the next login.
bool forTheHero(HostMessage code)
{
    if (!player().isNUll())
        return true;
    Log::warning("host message {} came while no hero is logged in", static_cast<int>(code));
    return false;
}

void handle(HostMessage code, const std::string& message)
{
    // The text of a token login holds the session token, which must stay out of the log.
    Log::info("nativeSendMessage : {}----{}", static_cast<int>(code),
              code == HostMessage::TokenLogin ? "(hidden)" : message);
    switch (code) {
    case HostMessage::Quit:
        Sound::stopMusic();
        Director::getInstance().end();
        break;
    case HostMessage::PlatformLoginAddress:
        LoginData::getInstance().set3Platform();
        LoginData::getInstance().setLoginAddress(message);
        break;
    case HostMessage::TokenLogin: onTokenLogin(message); break;
    case HostMessage::LoginError: loginError(); break;
    case HostMessage::PaymentFinished:
        if (const auto recharge = hub().layer<PaymentListener>("ShopRechargeLayer"))
            recharge->checkOrder(message);
        break;
    case HostMessage::ShareSucceeded:
        // The layer is tested first, so the warning about a missing hero is logged only when there
        // is a layer to tell.
        if (const auto settings = hub().layer<ShareListener>("SettingLayer"); settings && forTheHero(code))
            settings->shareWXSuccess();
        break;
    default: break;
    }
}

} // namespace

void post(HostMessage code, std::string message)
{
    Director::getInstance().post([code, message = std::move(message)] { handle(code, message); });
}

void post(const unionsdk::Result& result)
{
    // The login is picked out on the calling thread, and only that goes into the queue. A result
    // that carries no login is dropped here.
    if (const auto login = unionsdk::loginOf(result))
        Director::getInstance().post([login] { tokenLogin(login->token, login->userId); });
}

} // namespace qen::HostMessages
