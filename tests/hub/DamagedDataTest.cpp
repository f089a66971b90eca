// What the game sends and shows once the player's state holds numbers that no server would send.
#include "core/GameManager.h"
#include "tests/support/GameTest.h"

#include <climits>

namespace qen::drive {
namespace {

struct DamagedData : GameTest<server::Profile::Veteran> {
    DamagedData()
    {
        // In the way from the start, to see every call.
        m_driver.proxy();
        run({"login"});
    }

    bool wasCalled(const std::string& service) { return m_driver.proxy().servicesCalled().contains(service); }
};

TEST_F(DamagedData, AStackOfNoneOrFewerIsNotSold)
{
    for (const int amount : {0, -3, INT_MIN}) {
        for (Json::Value& item : player()["almightys"])
            item["amount"] = amount;
        run({"tap ui_btn_bag", "poke ui_btn_other", "tap item_15100002", "tap ui_btn_sell", "wait 1"});
        EXPECT_FALSE(wasCalled("almighty.sell")) << amount;
        scenes().popAllScene();
        run({"tap ui_btn_home"});
    }
}

TEST_F(DamagedData, AGradeThatNoWinGivesShowsNoMedal)
{
    for (const int grade : {9, INT_MAX, -1}) {
        for (Json::Value& world : player()["points"])
            for (Json::Value& map : world)
                for (Json::Value& stage : map)
                    if (stage.isObject())
                        stage["grade"] = grade;
        // The driver fails on a picture that is not there.
        run({"tap ui_btn_level", "until WorldLayer", "tap 320 500", "tap MapLayer/Panel_point", "until PointLayer",
             "wait 1", "shot", "tap ui_btn_home"});
    }
}

} // namespace
} // namespace qen::drive
