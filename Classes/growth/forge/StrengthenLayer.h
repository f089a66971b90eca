// The forge: one piece of equipment is levelled up, graded up or recast. Its argument is [FreshStart] or starts with
// an ItemEntry; with any other it goes on where it was.
#pragma once

#include "growth/bag/GoodsSelectPurpose.h"
#include "growth/forge/ForgeLayer.h"

namespace qen {

class StrengthenLayer : public ForgeLayer {
public:
    StrengthenLayer() : ForgeLayer("ui_ctn_equipmentInfo_attr") {}

private:
    void onEnter() override;
    JsonView piece() const override;
    void showPiece(JsonView piece, Widget& panel) override;

    StrengthenPage page() const { return static_cast<StrengthenPage>(m_page); }
    void readArgument();
    void showLevelUp(JsonView piece, Widget& panel);
    void showGradeUp(JsonView piece, Widget& panel);

    void levelUp(const std::string& service);
    void onLevelledUp(const Reply& reply);
    void gradeUp();
    void recast();
    void celebrate();

    std::uint64_t m_pieceId = 0;
    std::string m_returnLayer = "GrowthLayer";
};

} // namespace qen
