#include "app/Screens.h"

#include "hub/home/HomeLayer.h"
#include "hub/main/MainScene.h"

namespace qen {

// Each with the index of its background.
void registerLayers(MainScene& main)
{
    main.registerLayer("HomeLayer", make<HomeLayer>(), 7);
}

} // namespace qen
