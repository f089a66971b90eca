// Suits: one is built onto a piece, upgraded or dismantled. Each of the three pages keeps a piece of its own. Its
// argument is [FreshStart] or starts with an ItemEntry; with any other it goes on where it was.
#pragma once

#include "growth/bag/GoodsSelectPurpose.h"
#include "growth/forge/ForgeLayer.h"

#include <array>

namespace qen {

class SuitLayer : public ForgeLayer {
public:
    SuitLayer() : ForgeLayer("ui_ctn_suit_attrs") {}

private:
    void onEnter() override;
    JsonView piece() const override;
    void showPiece(JsonView piece, Widget& panel) override;

    SuitPage page() const { return static_cast<SuitPage>(m_page); }
    std::uint64_t& choiceOf(SuitPage page) { return m_pieceIds.at(static_cast<int>(page) - FirstPage); }
    void advance(const std::string& service, RewardSource source);
    void dismantle();

    std::array<std::uint64_t, PageCount> m_pieceIds{};
};

} // namespace qen
