/*
 * Opens the alert dialog in its various kinds and with various texts, and checks the visible
 * buttons, the labels and the result that reaches the screen below. ErrorAlert turns the rc of a
 * server reply into a toast, which is the kind without buttons that closes by itself. Several
 * tests open one dialog after another, so a dialog has to be gone before the next one is shown.
 */
#include "core/dialog/Alerts.h"
#include "tests/support/ScreenTest.h"

namespace qen {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

class Alerts : public ScreenTest {
protected:
    static std::vector<std::string> shownButtons()
    {
        // The panel holds the buttons of all kinds, and a kind hides those it does not use. The
        // names come in the order of the panel, which is why the test compares them without regard
        // to order.
        std::vector<std::string> names;
        for (const NodePtr& button : layoutIn("AlertDialogLayer").node("pnl_buttons").children())
            if (button->isVisible())
                names.push_back(button->name());
        return names;
    }

    static std::string shown(std::string_view label) { return layoutIn("AlertDialogLayer").label(label).text(); }
};

TEST_F(Alerts, EachKindShowsItsOwnButtons)
{
    const std::vector<std::pair<AlertKind, std::vector<std::string>>> kinds = {
        {AlertOkCancel, {"ui_btn_ok", "ui_btn_cancel"}},
        {AlertToast, {}},
        {AlertOk, {"ui_btn_ok_0"}},
        {AlertRetry, {"ui_btn_retry"}},
        {AlertRelogin, {"ui_btn_ok_0"}},
        {AlertRelogin2, {"ui_btn_ok_0"}},
        {AlertBuyVip, {"ui_btn_vip", "ui_btn_cancel"}},
        {AlertGoShop, {"ui_btn_ok", "ui_btn_cancel"}},
        {AlertRecharge, {"ui_btn_cancel", "ui_btn_recharge"}},
        {AlertBagFull, {"ui_btn_ok_0"}},
    };
    for (const auto& [kind, buttons] : kinds) {
        showAlertDialog("Sure?", kind);
        // A single frame, since a toast goes by itself and a long wait would find it gone.
        wait(Director::FrameInterval);
        const bool isToast = kind == AlertToast;
        EXPECT_EQ(layoutIn("AlertDialogLayer").node("dlg_big").isVisible(), !isToast) << kind;
        // A toast hides the whole big dialog, so the state of the buttons inside it says nothing.
        if (!isToast) {
            EXPECT_THAT(shownButtons(), UnorderedElementsAreArray(buttons)) << kind;
        }
        scenes().popAllScene();
    }
}

TEST_F(Alerts, TheFirstLineIsTheTitleAndTheRestTheSmallPrint)
{
    // Only the first line break divides the text, and later ones stay in the small print. If the
    // first line is empty, the rest is not shown either.
    const std::vector<std::array<std::string, 3>> texts = {
        {"Title\nSmall print\nand more", "Title", "Small print\nand more"},
        {"Only a title", "Only a title", ""},
        {"\nNo title", "", ""},
    };
    for (const auto& [text, title, smallPrint] : texts) {
        showAlertDialog(text, AlertOk);
        EXPECT_EQ(shown("ui_text_area_content"), title) << text;
        EXPECT_EQ(shown("ui_text_sub_ctn"), smallPrint) << text;
        // Closes the dialog with result 1, which the screen below collects: one for each of the
        // three texts.
        press("AlertDialogLayer", "ui_btn_ok_0");
    }
    EXPECT_THAT(m_screen->results, ElementsAre(1, 1, 1));
}

TEST_F(Alerts, ErrorCodesBecomeToasts)
{
    // Code 0 means success. The answer is false and no dialog opens.
    EXPECT_FALSE(ErrorAlert::getInstance().show(0));
    EXPECT_FALSE(isOpen("AlertDialogLayer"));

    // Code 511 has a text of its own, 7 has none and is named by its number. A reply whose rc is
    // null or absent gets the text of rc102 instead of passing for a success.
    const std::vector<std::pair<Json::Value, std::string>> replies = {
        {parseJson(R"({"rc": 511})").value(), text("sweep_new_point")},
        {parseJson(R"({"rc": 7})").value(), "That did not work (error 7)."},
        {parseJson(R"({"rc": null})").value(), text("rc102")},
        {parseJson(R"({"data": 7})").value(), text("rc102")},
    };
    for (const auto& [reply, toast] : replies) {
        EXPECT_TRUE(ErrorAlert::getInstance().show(JsonView(reply)));
        EXPECT_FALSE(layoutIn("AlertDialogLayer").node("dlg_big").isVisible());
        EXPECT_EQ(shown("ui_text_area_content_s"), toast);
        // Long enough for a toast to close itself. It leaves an empty value as its result, once
        // for each reply.
        wait(1.3F);
        EXPECT_FALSE(isOpen("AlertDialogLayer"));
    }
    EXPECT_THAT(m_screen->results, ElementsAre(Value(), Value(), Value(), Value()));
}

} // namespace qen
