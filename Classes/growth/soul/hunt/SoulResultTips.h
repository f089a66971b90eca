// Lists the stones of ten hunts. Its argument is their JSON, and it closes with [PopResultTips, ResultsSeen].
#pragma once

#include "core/screen/GameLayer.h"

namespace qen {

class SoulResultTips : public Tips {
private:
    void onEnter() override;

    Json::Value m_drops;
};

} // namespace qen
