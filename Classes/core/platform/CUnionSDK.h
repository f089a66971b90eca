// The outside union SDK, which can take over login, payment and exit from the host. This client's switch for it
// (GamePlatform::isUnionSdk) is off, so only the results that the SDK reports by itself are acted on.
#pragma once

#include "core/platform/Host.h"

#include <array>
#include <optional>
#include <string>

namespace qen::unionsdk {

/// What the SDK reports through its callback.
struct Result {
    std::string action;
    int code = 0;
    std::string json;
};

struct Login {
    std::string token;
    std::string userId;
};

/// The account that the result has logged in, if it is a successful login.
std::optional<Login> loginOf(const Result& result);

/// Each operation is the SDK's method of the same name, and its arguments are passed on in the SDK's order.
class CUnionSDK {
public:
    CUnionSDK() = delete;

    static void setUnionSDKListener() { call("setUnionSDKListener"); }
    static void doInit() { call("doInit"); }
    static void doLogin() { call("doLogin"); }
    static void doLogout() { call("doLogout"); }
    static void doPause() { call("doPause"); }
    static void doResume() { call("doResume"); }
    static void doRegister() { call("doRegister"); }
    static void doPayment(const std::string& productId, const std::string& productName, int price, int count,
                          const std::array<std::string, 5>& order)
    {
        call("doPayment", productId, productName, price, count, order[0], order[1], order[2], order[3], order[4]);
    }
    static void doShowFloatButton(const std::string& place) { call("doShowFloatButton", place); }
    static void doCloseFloatButton() { call("doCloseFloatButton"); }
    static void doShowAppBBS() { call("doShowAppBBS"); }
    static void doShowUserCenter() { call("doShowUserCenter"); }
    static void doSwitchAccount() { call("doSwitchAccount"); }
    static void doRealNameRegister() { call("doRealNameRegister"); }
    static void doAntiAddiction() { call("doAntiAddiction"); }
    static void doReportRoleInfo(const std::array<std::string, 5>& role)
    {
        call("doReportRoleInfo", role[0], role[1], role[2], role[3], role[4]);
    }
    static void doDestory() { call("doDestory"); }
    static void doExit() { call("doExit"); }

    static bool isInit() { return ask("isInit"); }
    static bool isLogin() { return ask("isLogin"); }
    static bool hasInit() { return ask("hasInit"); }
    static bool hasLogin() { return ask("hasLogin"); }
    static bool hasPayment() { return ask("hasPayment"); }
    static bool hasPause() { return ask("hasPause"); }
    static bool hasResume() { return ask("hasResume"); }
    static bool hasLogout() { return ask("hasLogout"); }
    static bool hasRegister() { return ask("hasRegister"); }
    static bool hasUserCenter() { return ask("hasUserCenter"); }
    static bool hasAppBBS() { return ask("hasAppBBS"); }
    static bool hasSwitchAccount() { return ask("hasSwitchAccount"); }
    static bool hasShowFloatButton() { return ask("hasShowFloatButton"); }
    static bool hasCloseFloatButton() { return ask("hasCloseFloatButton"); }
    static bool hasRealNameRegister() { return ask("hasRealNameRegister"); }
    static bool hasAntiAddiction() { return ask("hasAntiAddiction"); }
    static bool hasReportRoleInfo() { return ask("hasReportRoleInfo"); }
    static bool hasDestory() { return ask("hasDestory"); }
    static bool hasExit() { return ask("hasExit"); }

private:
    template <typename... Arguments>
    static void call(const char* method, const Arguments&... arguments)
    {
        Host::current().callUnionSdk(method, std::array<Host::SdkArgument, sizeof...(Arguments)>{arguments...});
    }
    static bool ask(const char* method) { return Host::current().askUnionSdk(method); }
};

} // namespace qen::unionsdk
