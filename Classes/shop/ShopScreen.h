// The base of the shop's hosted layers, which build their interface on every entry and keep none of it afterwards, and
// the few things that they all do.
#pragma once

#include "engine/ui/Layout.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

/// For a pager or a ring whose arrows lie on it, so that a tap on an arrow does not also stop it.
constexpr int BehindArrows = 1;

class ShopScreen : public MainSceneLayer {
protected:
    void onExit() override;

    void loadLayout(const std::string& file, int touchPriority = 0);
    /// Goes back to the layer that the enter argument names, or else to `usual`.
    void returnToCaller(const std::string& usual) const;

    std::shared_ptr<Layout> m_ui;
};

/// Says that the diamonds do not suffice, and offers to recharge.
void offerRecharge();
/// Whether the player has so many diamonds; offers to recharge when not.
bool checkCny(std::int64_t price);

} // namespace qen
