/*
 * Looks up the screen behind a role on every call and falls back on a static do-nothing object, so
 * callers need no null check.
 */
#include "core/Roles.h"

#include "core/screen/SceneManager.h"

namespace qen {
namespace {

template <typename Role>
Role& playerOf(std::string_view screenName)
{
    static Role nobody;
    const auto screen = scenes().getRegisterScene<Role>(screenName);
    return screen ? *screen : nobody;
}

} // namespace

Hub& hub()
{
    return playerOf<Hub>("MainScene");
}

Guide& guide()
{
    return playerOf<Guide>("NewbieGuide");
}

} // namespace qen
