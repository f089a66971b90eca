// The forge: one piece of equipment is levelled up, graded up or recast. Its argument is [FreshStart] or starts with
// an ItemEntry; with any other it goes on where it was.
#pragma once

#include "growth/forge/ForgeLayer.h"

namespace qen {

class StrengthenLayer : public ForgeLayer {
public:
    StrengthenLayer() : ForgeLayer("ui_ctn_equipmentInfo_attr") {}

private:
    enum Page { LevelPage = 1, GradePage, RecastPage };

    void onEnter() override;
    JsonView piece() const override;
    void showPiece(JsonView piece, Widget& panel) override;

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
