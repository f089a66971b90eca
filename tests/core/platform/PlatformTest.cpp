#include "core/platform/CUnionSDK.h"
#include "core/platform/GamePlatform.h"
#include "core/platform/LoginData.h"
#include "core/platform/NotifySys.h"
#include "data/Deployment.h"
#include "engine/io/Clock.h"
#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"

#include <gmock/gmock.h>

namespace qen {
namespace {

class PlatformTest : public testing::Test, public Host {
protected:
    PlatformTest()
    {
        Files::setResourceDir(resources.path());
        Host::install(this);
    }
    ~PlatformTest() override { Host::install(nullptr); }

    void package(const char* name, std::string_view content) { Files::write(resources.path() + name, content); }
    std::string getMac() override { return "device-1"; }
    void notifyPhone(const std::string& title, const std::string&, int time) override
    {
        notifications.emplace_back(title, time);
    }

    TemporaryDirectory resources;
    std::vector<std::pair<std::string, int>> notifications;
};

TEST_F(PlatformTest, TheLastRowIsThePlatformRecord)
{
    package("PlatInfo.csv", "id,update,center\n1,1,0\n27,0,2\n");
    GamePlatform::loadFile();
    EXPECT_EQ(GamePlatform::getPlatformID(), "27");
    EXPECT_FALSE(GamePlatform::isUpdateEnable());
    EXPECT_TRUE(GamePlatform::showUserCenter());

    GamePlatform::setPlatInfo({"5", "1"});
    EXPECT_EQ(GamePlatform::getPlatformID(), "5");
    EXPECT_TRUE(GamePlatform::isUpdateEnable());
    EXPECT_FALSE(GamePlatform::showUserCenter());
}

TEST_F(PlatformTest, AddressesFollowTheDeploymentsServer)
{
    package("deployment.json", "{}");
    Deployment::getInstance().serverAddress = "https://qen.example:8443/";
    LoginData login;
    login.init();
    EXPECT_EQ(login.getMac(), "device-1");
    EXPECT_EQ(login.getDMGame(), "https://qen.example:8443/api");
    EXPECT_EQ(login.getData("area"), "https://qen.example:8443/area/");
    EXPECT_EQ(login.getData("admin"), "null");
}

TEST_F(PlatformTest, RemindersComeAtTheirNextLocalTimeEarliestFirst)
{
    constexpr int NinePm = 1'700'053'200; // 15 November 2023, eight hours east of Greenwich
    constexpr int Hour = 3600;
    setenv("TZ", "CST-8", 1);
    tzset();
    Clock::simulate(NinePm * 1000LL);
    package("notify.csv", "id,title,content,time\n1,past,a,20:00:00\n2,soon,b,21:30:00\n3,short\n4,now,c,21:00:00\n");

    NotifySys().notify();
    EXPECT_THAT(notifications,
                testing::ElementsAre(testing::Pair("now", NinePm), testing::Pair("soon", NinePm + Hour / 2),
                                     testing::Pair("past", NinePm + 23 * Hour)));
}

TEST(UnionSdk, OnlyASuccessfulLoginNamesAnAccount)
{
    const auto account = [](const char* action, int code, const char* json) {
        const auto login = unionsdk::loginOf({action, code, json});
        return login ? login->userId + "/" + login->token : "none";
    };
    const char* json = R"({"token": "t", "uid": "u", "channelId": "c"})";
    EXPECT_EQ(account("LOGIN", 100000, json), "u/t");
    EXPECT_EQ(account("LOGIN", 201001, R"({"token": "t", "uid": 42})"), "42/t");
    EXPECT_EQ(account("LOGIN", 100000, "{damaged"), "/");
    EXPECT_EQ(account("LOGIN", 100003, json), "none");
    EXPECT_EQ(account("PAYMENT", 100000, json), "none");
}

} // namespace
} // namespace qen
