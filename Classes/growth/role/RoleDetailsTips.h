// The hero's figures with every effect that equipment, stones and talents can add, as the server counts them.
#pragma once

#include "core/Request.h"
#include "core/screen/GameLayer.h"
#include "engine/ui/Layout.h"

namespace qen {

class RoleDetailsTips : public Tips {
private:
    void onEnter() override;
    void onTouchEnded(const Touch& touch) override;
    void onViewed(const Reply& reply);

    /// Empty until the reply has come.
    Rect m_listArea;
};

} // namespace qen
