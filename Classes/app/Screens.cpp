#include "app/Screens.h"

#include "core/dialog/AlertDialogLayer.h"
#include "core/dialog/ConnectingLayer.h"
#include "core/screen/SceneManager.h"

namespace qen {
namespace {

template <typename Screen>
void popup(const std::string& name)
{
    scenes().registerScene(name, make<Screen>(), true);
}

} // namespace

void registerScreens()
{
    popup<AlertDialogLayer>("AlertDialogLayer");
    popup<SystemDialogLayer>("SystemDialogLayer");
    popup<ConnectingLayer>("ConnectingLayer");
}

} // namespace qen
