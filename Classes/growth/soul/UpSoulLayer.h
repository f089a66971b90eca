// Upgrades a soul stone by letting it devour others. Its argument is the JSON of that stone, or nothing.
#pragma once

#include "common_widget/item/SoulTile.h"
#include "common_widget/list/ListView.h"
#include "core/Request.h"
#include "growth/soul/SoulScreen.h"

#include <set>

namespace qen {

class UpSoulLayer : public SoulScreen {
public:
    void onPopBack(const Value& result) override;

private:
    void onEnter() override;

    /// Every stone that is neither mounted nor the chosen one, the least first; none is selected.
    void gatherCandidates();
    void toggle(SoulTile& tile);
    void selectUpTo(int qlty);
    void resetData();
    void showFigures();
    int expGain() const;

    void onChange();
    void onDevour();
    void onDevoured(const Reply& reply);

    Json::Value m_stone;
    Json::Value m_candidates;
    std::set<std::uint64_t> m_selected;
    std::shared_ptr<ListView> m_grid;
};

} // namespace qen
