// The quantity chooser over the prop shop, with counts that the shop's own rows do not reach.
#include "common_widget/item/ItemCodes.h"
#include "core/screen/SceneManager.h"
#include "engine/scene/Value.h"
#include "tests/support/GameTest.h"

#include <fmt/format.h>

namespace qen::drive {
namespace {

/// Honey Tea, 25 diamonds.
constexpr const char* Goods = "80000004";

struct QuantityChooser : VeteranTest {
    QuantityChooser() { run({"tap ui_btn_add_gold", "until \"Honey Tea\""}); }

    /// The chooser for buying goods of which so many are left (-1: no limit).
    void openWith(int left)
    {
        scenes().popAllScene();
        scenes().pushScene("SellBooksTips", Value::array(QuantityMode::Buy, 25, std::string(Goods), left));
        run({"until SellBooksTips/atl_num", "wait 0.5"});
    }

    static std::string count() { return Stage::textOf(Stage::find("SellBooksTips/atl_num").front()); }
    static bool canConfirm() { return Stage::takesTap(Stage::find("SellBooksTips/btn_ok").front()); }
};

TEST_F(QuantityChooser, StartsAtWhatIsLeftAndConfirmsNothingWhenNoneIs)
{
    struct Case {
        int left;
        const char* start;
        const char* afterTenDown;
        const char* afterTenUp;
    };
    for (const auto [left, start, afterTenDown, afterTenUp] :
         {Case{3, "3", "1", "3"}, Case{1, "1", "1", "1"}, Case{-1, "999", "989", "999"}, Case{0, "0", "0", "0"}}) {
        openWith(left);
        EXPECT_EQ(count(), start) << left;
        EXPECT_EQ(canConfirm(), left != 0) << left;
        run({"tap SellBooksTips/btn_-10"});
        EXPECT_EQ(count(), afterTenDown) << left;
        run({"tap SellBooksTips/btn_+10"});
        EXPECT_EQ(count(), afterTenUp) << left;
    }
    run({"poke SellBooksTips/btn_ok", "wait 1", "state attribute.cny 5100", "tap SellBooksTips/btn_cancel",
         "absent SellBooksTips"});
}

} // namespace
} // namespace qen::drive
