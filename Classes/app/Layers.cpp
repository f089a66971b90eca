#include "app/Screens.h"

#include "growth/soul/HuntSoulLayer.h"
#include "growth/soul/SoulLayer.h"
#include "growth/soul/UpSoulLayer.h"
#include "growth/soul/UpSoulSelectLayer.h"
#include "hub/home/HomeLayer.h"
#include "hub/main/MainScene.h"

namespace qen {

// Each with the index of its background.
void registerLayers(MainScene& main)
{
    main.registerLayer("HomeLayer", make<HomeLayer>(), 7);
    main.registerLayer("HuntSoulLayer", make<HuntSoulLayer>(), 2);
    main.registerLayer("UpSoulSelectLayer", make<UpSoulSelectLayer>(), 1);
    main.registerLayer("SoulLayer", make<SoulLayer>(), 1);
    main.registerLayer("UpSoulLayer", make<UpSoulLayer>(), 1);
}

} // namespace qen
