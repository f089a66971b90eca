#include "tools/drive/faults/Aftermath.h"

#include "core/GameManager.h"
#include "core/Request.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "engine/input/TouchDispatcher.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Stage.h"
#include "tools/drive/StateComparison.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

namespace qen::drive {
namespace {

/// The system dialog stands above every alert.
constexpr std::array Dialogs{"SystemDialogLayer", "AlertDialogLayer"};

/// The buttons of a dialog, and the answer that each gives.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> Buttons{{{"ui_btn_retry", "retry"},
                                                                                {"ui_btn_ok", "ok"},
                                                                                {"ui_btn_ok_0", "ok"},
                                                                                {"ui_btn_vip", "ok"},
                                                                                {"ui_btn_recharge", "ok"},
                                                                                {"ui_btn_cancel", "cancel"}}};

/// Outside every dialog, and on no button.
constexpr Vec2 Outside{2, 954};
constexpr float LongestTransition = 1.5F;

struct Offer {
    std::string button;
    std::string_view answer;
};

bool hasHero()
{
    return player().section("inited").asBool();
}

void settle(Driver& driver)
{
    driver.wait(0.1F);
    if (!driver.waitUntil([] { return !Stage::has("ConnectingLayer") && game().netState() != NetStateWaiting; }) &&
        Stage::has("ConnectingLayer"))
        throw Failure("the game waits for ever");
}

/// The buttons of the frontmost dialog, which may still be opening; none when no dialog asks anything.
std::vector<Offer> offers()
{
    for (const std::string_view dialog : Dialogs) {
        std::vector<Offer> found;
        for (const auto& [button, answer] : Buttons) {
            const std::string path = fmt::format("{}/{}", dialog, button);
            if (Stage::has(path))
                found.push_back({path, answer});
        }
        if (!found.empty())
            return found;
    }
    return {};
}

/// Leaves as a player could: for another page of the hub where there is one, else by logging out.
void leaveScreen()
{
    if (scenes().getCurSceneName() != "MainScene" || !hasHero())
        return game().logOut();
    while (scenes().hasPopup() && !guide().isPlaying())
        scenes().popScene();
    hub().replaceLayer(hub().currentLayerName() == "HomeLayer" ? "BagLayer" : "HomeLayer");
}

void checkRetry(Driver& driver, const Fault& fault)
{
    if (!driver.proxy().wasRetried())
        throw Failure("Retry has sent something else");
    if (driver.proxy().ranTwice())
        throw Failure("Retry was carried out a second time");
    if (!fault.strikesAgain && Stage::has("SystemDialogLayer/ui_btn_retry"))
        throw Failure("Retry did not help");
}

/// Answers the dialog that the fault has opened with `press`, and whatever dialogs follow with their first button.
/// Returns whether Retry was among the answers.
bool answerDialogs(Driver& driver, const Fault& fault, const std::string& press)
{
    constexpr int MostDialogs = 10;
    bool retried = false;
    for (int round = 0; round < MostDialogs; ++round) {
        settle(driver);
        // A dialog may wait for the screen that it is to stand on, such as the one after a fade.
        driver.waitUntil([] { return !offers().empty(); }, LongestTransition);
        std::vector<Offer> offered = offers();
        if (offered.empty())
            return retried;
        if (round == 0) {
            std::vector<std::string_view> answers;
            for (const Offer& offer : offered)
                answers.push_back(offer.answer);
            fmt::print("The dialog offers: {}\n", fmt::join(answers, " "));
            // A tap beside a dialog does nothing: it must not close, and what lies beneath must not hear it.
            driver.tap(Outside);
            driver.wait(0.5F);
            if (offers().empty())
                throw Failure("a tap outside has closed the dialog");
        }
        const std::string_view wanted = round == 0 && !press.empty() ? std::string_view(press) : offered.front().answer;
        const auto chosen = std::ranges::find(offered, wanted, &Offer::answer);
        if (chosen == offered.end())
            throw Failure(fmt::format("the dialog offers no {}", wanted));
        driver.tap(chosen->button);
        if (chosen->answer == "retry") {
            settle(driver);
            if (!retried)
                checkRetry(driver, fault);
            retried = true;
        }
    }
    throw Failure("the dialogs do not end");
}

/// The login screen is a way on only if its Play leads home again.
void logInAgain(Driver& driver)
{
    constexpr float Pause = 0.1F;
    constexpr int MostPauses = 600;
    for (int pauses = 0; pauses < MostPauses; ++pauses) {
        driver.wait(Pause);
        if (game().netState() == NetStateWaiting)
            continue;
        if (Stage::has("HomeLayer") || Stage::has("RegisterScene") || Stage::has("StoryScene"))
            return;
        if (const std::vector<Offer> offered = offers(); !offered.empty())
            driver.tap(offered.front().button);
        else if (scenes().hasPopup() && Stage::has("btn_close"))
            driver.tap("btn_close");
        else if (scenes().hasPopup())
            driver.tap(Outside);
        else if (const auto play = Stage::find("LoginScene/btn_enter"); !play.empty() && Stage::takesTap(play.front()))
            driver.tap("LoginScene/btn_enter");
    }
    throw Failure("the login screen leads nowhere");
}

std::string pathOf(const std::string& difference)
{
    return difference.substr(0, difference.find(':'));
}

/// A reply that was lost may leave the client behind the server, as it was when the reply came, but not otherwise.
/// `behind` are the differences of that moment.
void checkState(const std::vector<std::string>& behind, bool hasHeardAll)
{
    std::string report;
    for (const std::string& difference : differences(player(), stateOnServer())) {
        const bool isMoney = pathOf(difference) == "attribute.coins" || pathOf(difference) == "attribute.cny";
        if ((isMoney && hasHeardAll) || std::ranges::find(behind, difference) == behind.end())
            report += "\n    " + difference;
    }
    if (!report.empty())
        throw Failure("the player's state has suffered:" + report);
}

bool endsSession(const Fault& fault)
{
    return fault.kind == FaultKind::Code && (fault.code == SessionExpired || fault.code == SessionReplaced);
}

} // namespace

void checkAftermath(Driver& driver, const Fault& fault, const std::string& press)
{
    constexpr int Pokes = 25;
    const bool hadHero = hasHero();
    const std::vector<std::string> behind =
        hadHero ? differences(player(), stateOnServer()) : std::vector<std::string>();
    const bool wasAwaited = game().netState() == NetStateWaiting;
    TouchDispatcher::getInstance().cancelAll();
    if (fault.kind == FaultKind::Late)
        leaveScreen();
    // Nonsense names pictures and texts that do not exist, and the game is right to say so.
    if (fault.kind == FaultKind::Null || fault.kind == FaultKind::Mistyped || fault.kind == FaultKind::Garbled ||
        fault.kind == FaultKind::Deep || fault.kind == FaultKind::Newlines)
        driver.log().excuseMissingAssets();
    settle(driver);

    driver.waitUntil([] { return !offers().empty(); }, LongestTransition);
    const bool wasTold = !offers().empty();
    // A silent call, such as the guide's save, ends no session: the heartbeat will tell.
    const bool isLogOut = endsSession(fault) && Stage::has("SystemDialogLayer");
    const bool retried = answerDialogs(driver, fault, press);
    if (!wasTold && wasAwaited && fault.kind < FaultKind::Null && !scenes().hasPopup())
        fmt::print("The player hears nothing of it.\n");
    if (isLogOut && (scenes().getCurSceneName() != "LoginScene" || hasHero()))
        throw Failure(hasHero() ? "the hero has outlived the session" : "the session's end leads elsewhere");
    const bool hasHeardAll = retried || fault.kind == FaultKind::Late;
    // Texts made hostile are still what the server said, and the game is right to keep them.
    const bool keepsTheServersWord = fault.kind != FaultKind::Newlines;
    if (hadHero && hasHero() && keepsTheServersWord)
        checkState(behind, hasHeardAll);

    // The player can go on: from the home screen, or from the login screen whose Play leads there, which must bring
    // back the state as it was. What the monkey does on its way home is its own business.
    Monkey monkey(driver);
    if (scenes().getCurSceneName() == "LoginScene" || !hasHero()) {
        logInAgain(driver);
        if (hadHero && hasHero() && keepsTheServersWord)
            checkState(behind, hasHeardAll);
    } else {
        monkey.findWayHome();
    }
    monkey.play(Pokes);
    monkey.findWayHome();
}

} // namespace qen::drive
