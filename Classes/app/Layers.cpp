#include "app/Screens.h"

#include "hub/main/MainScene.h"

namespace qen {

// Each with the index of its background, as in: main.registerLayer("HomeLayer", make<HomeLayer>(), 7);
void registerLayers([[maybe_unused]] MainScene& main) {}

} // namespace qen
