// The stages of one map. A tap on one leads to its confirmation.
//
// Its enter argument is described in FightEntryKind.h; without one it keeps its map.
#pragma once

#include "hub/stages/MapLayer.h"

namespace qen {

class PointLayer : public MapLayer {
protected:
    void onEnter() override;

private:
    void takeArgument(const Value& argument) override;
    int prepareRows() override;
    void fillRow(Widget& row, int index) override;
    void onRowTapped(int index) override;
    void onReturn() override;
    void showMaps(const char* key) override;

    void listStages();
    void listActivityStages();
    static void showStar(Widget& row, const StagePlace& stage);

    std::string m_map;
    std::vector<StagePlace> m_stages;
};

} // namespace qen
