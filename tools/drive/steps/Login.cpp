// The step that goes from the login screen to the home screen.
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

namespace qen::drive::steps {
namespace {

/// Outside every pop-up that opens by itself, and on no button.
constexpr Vec2 Margin{2, 954};
constexpr float Pause = 0.1F;
constexpr int MostPauses = 200;

bool canTap(std::string_view name)
{
    const auto found = Stage::find(name);
    return !found.empty() && Stage::takesTap(found.front());
}

/// The tutorial's pop-up cannot be closed, so it is left to the script.
bool isHome()
{
    return Stage::has("HomeLayer") && (!scenes().hasPopup() || guide().isPlaying());
}

/// What the home screen has to tell at once, such as a purchase that has arrived while the game was away, asks only
/// for OK.
bool isNoticeOverHome()
{
    return Stage::has("HomeLayer") && canTap("AlertDialogLayer/ui_btn_ok_0");
}

} // namespace

void login(Driver& driver, const Step&)
{
    for (int pauses = 0; pauses < MostPauses; ++pauses) {
        driver.wait(Pause);
        if (game().netState() == NetStateWaiting)
            continue;
        if (isHome())
            return;
        if (Stage::has("RegisterScene"))
            throw Failure("there is no hero to log in with: create one, or use --profile veteran");
        if (isNoticeOverHome())
            driver.tap("AlertDialogLayer/ui_btn_ok_0");
        else if (scenes().hasPopup())
            driver.tap(Margin);
        else if (canTap("LoginScene/btn_enter"))
            driver.tap("LoginScene/btn_enter");
    }
    throw Failure("the home screen was not reached");
}

} // namespace qen::drive::steps
