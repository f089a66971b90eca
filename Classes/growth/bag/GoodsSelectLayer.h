// Lists the equipment that another screen can use, for the player to pick one: see GoodsSelectPurpose.h. The icons
// themselves take the pick back to that screen.
#pragma once

#include "growth/bag/GoodsSelectPurpose.h"
#include "growth/bag/GoodsTableView.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

/// The equipment that fits a purpose and its parameter.
std::vector<GoodsGroup> candidatesFor(GoodsSelectPurpose purpose, int parameter);

class GoodsSelectLayer : public MainSceneLayer {
public:
    void onPopBack(const Value& result) override;

private:
    void onEnter() override;
    void onExit() override;

    GoodsSelectPurpose m_purpose = GoodsSelectPurpose::Wear;
    int m_parameter = 0;
};

} // namespace qen
