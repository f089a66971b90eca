// The game's side of the host: the platform record from "PlatInfo.csv", and everything that screens ask of the host.
// What the host says to the game is handled in app/HostMessages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qen {

/// The codes that game and host send each other.
enum class HostMessage {
    // From the host
    Quit = 100,
    PlatformLoginAddress = 101,
    TokenLogin = 102, ///< "user id;token;platform id"
    LoginError = 103,
    PaymentFinished = 104, ///< the order id
    ShareSucceeded = 105,
    LoginFailed = 106,
    // To the host
    Started = 1000,
    StartPlatformLogin = 1001,
};

class GamePlatform {
public:
    struct PlatInfo {
        std::string platformId;
        bool updateEnabled = false;
        bool userCenter = false;
    };

    GamePlatform() = delete;

    /// Takes the platform record from the last row of "PlatInfo.csv".
    static void loadFile();
    static void setPlatInfo(std::vector<std::string> row);
    static const std::string& getPlatformID();
    static void setPlatformID(std::string id);
    /// The number by which the host knows an area of this platform.
    static std::int64_t serverId(int areaId);
    static bool isUpdateEnable();
    static bool showUserCenter();

    /// Sent as "ctid" with the area queries.
    static std::string getTestAreaID() { return "9001"; }
    /// Whether an order is created on the game server before the host is asked to take the payment.
    static constexpr bool needGameOrder() { return true; }
    static constexpr bool isUnionSdk() { return false; }
    /// The platform's user id of the last token login.
    static void setRoleID(std::string id);
    /// The product of the last pay().
    static int getLastPayID();

    static void setClassName(const std::string& classPath);
    static void sendMessage(HostMessage message);
    /// Asks the host to log the player in with the publishing platform.
    static void login3Platform();
    /// Whether a new token login may start.
    static bool callOnStartGame();
    static void callEnterGame(const std::string& report);
    static void callLevelUp(int level);
    static void onUserCenter();
    static void pay(int productId, int amount, const std::string& name, const std::string& orderText);
    static void platformExit();

    static std::string getMac();
    static std::string getStrGameVersion();
    static void openURL(const std::string& url);
    static void notifyPhone(const std::string& title, const std::string& content, int epochSecond);
    static void cancleNotify();
};

} // namespace qen
