// The base of the two screens that work on a piece of equipment. Both have three pages, of which the last takes back
// what the others have done.
#pragma once

#include "common_widget/item/ItemCodes.h"
#include "core/Request.h"
#include "engine/ui/Layout.h"
#include "growth/forge/ForgePlans.h"
#include "hub/main/MainSceneLayer.h"

namespace qen {

class ForgeLayer : public MainSceneLayer {
public:
    void updateLayerData() override { showPage(); }
    void onPopBack(const Value& result) override;

protected:
    static constexpr int FirstPage = 1;
    static constexpr int PageCount = 3;
    static constexpr Color PriceColor{38, 250, 255};

    /// `pieceInfo` names the part of the layout that tells about the piece.
    explicit ForgeLayer(std::string pieceInfo) : m_pieceInfo(std::move(pieceInfo)) {}

    void onExit() override;

    /// The piece on the present page, looked up afresh; null when there is none or it has left the bag.
    virtual JsonView piece() const = 0;
    /// Fills what is the page's own, given its lower panel.
    virtual void showPiece(JsonView piece, Widget& panel) = 0;

    void build(const std::string& layout, const std::vector<std::string>& tabs);
    void showPage();
    /// The id of the piece that the enter argument brings, or 0.
    std::uint64_t pieceFromArgument() const;

    /// A request about the piece. Its success replaces the piece, uses the materials up and updates the player.
    Request requestFor(std::string service, std::vector<Material> materials = {}) const;
    /// Tells the player when the plan has an obstacle.
    static bool isFeasible(const Plan& plan);
    /// The button of a step greys and names in a word or two what keeps the hero from it; `level` is the level that a
    /// step demands.
    static void showStepButton(Button& button, const std::string& titleKey, const Plan& plan, int level = 0);
    /// What keeps the hero from a step, in a word or two; empty when nothing does.
    static std::string shortReason(const Plan& plan, int level = 0);
    /// Tells the player of a refusal, and offers diamonds for the code `diamondsLack`.
    static bool isAccepted(const Reply& reply, int diamondsLack = 0);
    /// Lists what came back from a piece, together with the piece as it is now.
    static void showReturns(Json::Value items, JsonView newPiece, const Json::Value& stones, RewardSource source,
                            const Json::Value& oldPiece);

    std::shared_ptr<Layout> m_ui;
    /// Cleared with every change of page.
    NodePtr m_animationLayer;
    int m_page = FirstPage;

private:
    void showStand(Widget& stand) const;

    std::string m_pieceInfo;
};

} // namespace qen
