// The tower's current floor: its monster, the defender whose score must be beaten, and the revive after a loss.
#pragma once

#include "core/Request.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class Layout;

class ChallengeConfirmLayer : public MainSceneLayer {
private:
    void onEnter() override;
    void onExit() override;

    void build();
    /// Null when every floor is cleared.
    void updateInfo(JsonView floor);
    void showDefender();
    void showReviveOffer();
    void onBegin() const;
    void onRevived(const Reply& reply);

    JsonView floor() const { return m_floor; }

    std::shared_ptr<Layout> m_ui;
    Json::Value m_floor;
};

} // namespace qen
