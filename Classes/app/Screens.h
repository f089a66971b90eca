// The two lists that create every screen: the scenes and pop-ups, and the layers that the main scene hosts.
#pragma once

namespace qen {

class MainScene;

void registerScreens();
void registerLayers(MainScene& main);

} // namespace qen
