/*
 * Builds, upgrades and dismantles suits, one page for each. Every page looks up its own chosen id,
 * and drawing and tapping each make a SuitPlan from the piece found, except for dismantling, which
 * needs only a price. An accepted reply clears the choices it has made stale, redraws the page and
 * then opens the result with the old piece beside the new.
 */
#include "growth/forge/SuitLayer.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/item/Quality.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/GameManager.h"
#include "core/screen/SceneManager.h"
#include "data/Items.h"
#include "engine/ui/ScrollPane.h"

#include <fmt/format.h>

namespace qen {
namespace {

// The refusal for which isAccepted offers diamonds after an attempt to dismantle.
constexpr int DismantlingDiamondsLack = 321;

void showRules(const char* file)
{
    scenes().pushScene("ChallengeRuleLayer", file);
}

} // namespace

// A fresh start empties all three choices. Otherwise m_page is still the page from which the
// selection was opened, so the id brought belongs to that one; without an id the old choice stays.
void SuitLayer::onEnter()
{
    if (enterArg().isNull() || enterArg()[0] == FreshStart) {
        m_page = FirstPage;
        m_pieceIds = {};
    } else if (const std::uint64_t id = pieceFromArgument(); id != 0) {
        choiceOf(page()) = id;
    }

    build("all_ui_layout_res/ui_layout_suit.json", {"ui_btn_build", "ui_btn_up", "ui_btn_split"});
    for (const char* stand : {"ui_ctn_top", "ui_ctn_split"})
        m_ui->onTap(stand,
                    [this] { hub().replaceLayer("GoodsSelectLayer", Value::array(GoodsSelectPurpose::Suit, m_page)); });
    m_ui->onTap("ui_btn_suit_build", [this] { advance("equipment.suit.embed", RewardSource::SuitBuilt); });
    m_ui->onTap("ui_btn_suit_up", [this] { advance("equipment.suit.update", RewardSource::SuitUpgraded); });
    m_ui->onTap("ui_btn_start_split", [this] { dismantle(); });
    m_ui->onTap("ui_ctn_buttom_1/ui_btn_rule", [] { showRules("suit_rules.csv"); });
    m_ui->onTap("ui_ctn_buttom_2/ui_btn_rule", [] { showRules("suit_rules_up.csv"); });
    m_ui->onTap("ui_btn_return", [] { hub().replaceLayer("GrowthLayer"); });
}

// Pages count from 1 and the array from 0, so page 3 reads element 2.
JsonView SuitLayer::piece() const
{
    return player().findEquipment(m_pieceIds.at(m_page - FirstPage));
}

void SuitLayer::showPiece(JsonView piece, Widget& panel)
{
    if (page() == SuitPage::Dismantle)
        return panel.setText("ui_text_split_cost", dismantlingPrice());

    // The plan tells building from upgrading by the piece's own suit, while the description and
    // the button go by the page. The Build page therefore has to hold a piece without a suit, and
    // the Upgrade page one that has it.
    const SuitPlan plan(piece);
    const int qlty = describeItem(piece).qlty;
    showQualityName(m_ui->label("ui_text_suit_name"), plan.name, qlty);
    showMarkup(m_ui->label("lbl_suit_desc"), page() == SuitPage::Upgrade ? DataManager::getSuitUpdateDesc(qlty)
                                                                         : DataManager::getSuitDesc(qlty, 1, false));
    m_ui->scroll("panel_attrs").fitContent();
    showMaterials(panel, plan.materials);
    showPrice(panel.label(fmt::format("ui_fnt_cost_coins_{}", m_page)), plan.coins, "coins", PriceColor);
    const bool builds = page() == SuitPage::Build;
    showStepButton(panel.button(builds ? "ui_btn_suit_build" : "ui_btn_suit_up"),
                   builds ? "suit_build" : "suit_upgrade", plan);
}

void SuitLayer::advance(const std::string& service, RewardSource source)
{
    const SuitPlan plan(piece());
    if (!isFeasible(plan))
        return;

    // Keeps the page of the tap, because the player may have turned to another before the reply
    // comes, and clearing the choice of the page then showing would drop the wrong piece.
    const auto onAdvanced = [this, source, sentFrom = page(), old = piece().value()](const Reply& reply) {
        if (!isAccepted(reply))
            return;
        // Cleared before the redraw, so that showPage finds the stand empty.
        choiceOf(sentFrom) = 0;
        showPage();
        scenes().pushScene("RewardAnimTips",
                           Value::array(source, PublicUtility::showReward(reply.data()["equipment"]), JsonObject{old}));
    };
    requestFor(service, plan.materials).send(this, onAdvanced, OwnCodes);
}

void SuitLayer::dismantle()
{
    const auto onDismantled = [this, old = piece().value()](const Reply& reply) {
        if (!isAccepted(reply, DismantlingDiamondsLack))
            return;
        // The same piece may have been chosen on both pages that work on a finished suit, and it
        // has none now. The choice on the Build page is not touched.
        choiceOf(SuitPage::Upgrade) = choiceOf(SuitPage::Dismantle) = 0;
        showPage();
        // No stones are passed, unlike after a recast.
        showReturns(reply.data()["stuffs"].value(), reply.data()["equipment"], {}, RewardSource::Decomposition, old);
    };
    requestFor("equipment.suit.dismantle").send(this, onDismantled, OwnCodes);
}

} // namespace qen
