#include "tools/drive/faults/Aftermath.h"

#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "engine/input/TouchDispatcher.h"
#include "tools/drive/Monkey.h"
#include "tools/drive/Stage.h"
#include "tools/drive/StateComparison.h"

#include <fmt/format.h>

#include <algorithm>

namespace qen::drive {
namespace {

constexpr auto RetryButton = "SystemDialogLayer/ui_btn_retry";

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

/// Leaves as a player could: for another page of the hub where there is one, else by logging out.
void leaveScreen()
{
    if (scenes().getCurSceneName() != "MainScene" || !hasHero())
        return game().logOut();
    while (scenes().hasPopup() && !guide().isPlaying())
        scenes().popScene();
    hub().replaceLayer(hub().currentLayerName() == "HomeLayer" ? "BagLayer" : "HomeLayer");
}

void retry(Driver& driver)
{
    driver.tap(RetryButton);
    settle(driver);
    if (!driver.proxy().wasRetried())
        throw Failure("Retry has sent something else");
    if (driver.proxy().ranTwice())
        throw Failure("Retry was carried out a second time");
    if (Stage::has("SystemDialogLayer"))
        throw Failure("Retry did not help");
}

void acceptLogOut(Driver& driver)
{
    driver.tap("SystemDialogLayer/ui_btn_ok_0");
    driver.until("LoginScene");
    if (hasHero())
        throw Failure("the hero has outlived the session");
}

std::string pathOf(const std::string& difference)
{
    return difference.substr(0, difference.find(':'));
}

/// A reply that was lost may leave the client behind the server, but not wrong where it had been right.
void checkState(const DataManager& before, bool hasHeardAll)
{
    const DataManager server = stateOnServer();
    const auto behind = differences(before, server);
    std::string report;
    for (const std::string& difference : differences(player(), server)) {
        const bool isMoney = pathOf(difference) == "attribute.coins" || pathOf(difference) == "attribute.cny";
        const auto isAround = [&](const std::string& old) { return difference.starts_with(pathOf(old)); };
        if ((isMoney && hasHeardAll) || std::ranges::none_of(behind, isAround))
            report += "\n    " + difference;
    }
    if (!report.empty())
        throw Failure("the player's state has suffered:" + report);
}

} // namespace

void checkAftermath(Driver& driver, const Fault& fault)
{
    constexpr int Pokes = 25;
    const DataManager before = player();
    const bool hadHero = hasHero();
    const bool wasAwaited = game().netState() == NetStateWaiting;
    TouchDispatcher::getInstance().cancelAll();
    if (fault.kind == FaultKind::Late)
        leaveScreen();
    // Nonsense names pictures and texts that do not exist, and the game is right to say so.
    if (fault.kind == FaultKind::Null || fault.kind == FaultKind::Mistyped || fault.kind == FaultKind::Garbled ||
        fault.kind == FaultKind::Deep || fault.kind == FaultKind::Newlines)
        driver.log().excuseMissingAssets();
    settle(driver);

    const bool isRetried = Stage::has(RetryButton);
    if (isRetried)
        retry(driver);
    else if (Stage::has("SystemDialogLayer"))
        acceptLogOut(driver);
    else if (wasAwaited && fault.kind < FaultKind::Null && !scenes().hasPopup())
        fmt::print("The player hears nothing of it.\n");
    // Texts made hostile are still what the server said, and the game is right to keep them.
    if (hadHero && hasHero() && fault.kind != FaultKind::Newlines)
        checkState(before, isRetried || fault.kind == FaultKind::Late);

    Monkey monkey(driver);
    monkey.play(Pokes);
    monkey.findWayHome();
}

} // namespace qen::drive
