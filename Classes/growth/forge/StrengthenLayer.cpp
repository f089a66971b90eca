/*
 * Draws the three pages for one piece of equipment and sends the request that belongs to each.
 * Entering settles the page, the piece and the screen to return to, then builds the layout and
 * ties the buttons to the steps. The pages share one piece id, and the piece is looked up by it at
 * each drawing and each tap, so what is shown and what is sent follow the bag as it is then.
 * Levelling and grading also draw up a plan afresh at the tap and send nothing while that has an
 * obstacle. Replies end in an effect on the stand or, after a recast, in a list of what came back.
 */
#include "growth/forge/StrengthenLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/reward/PublicUtility.h"
#include "core/Features.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"

#include <fmt/format.h>

namespace qen {
namespace {

// The reply code that onLevelledUp answers with a text of its own instead of leaving it to
// isAccepted.
constexpr int AtLevelLimit = 303;
constexpr int RecastDiamondsLack = 322;
// For the hero level that a grade demands, as long as it is met; ShortColor takes its place when
// it is not.
constexpr Color DemandColor{255, 234, 0};

/// A figure, and what the next step adds; nothing is added with an empty `increase`.
struct Reading {
    std::string base;
    std::string increase;
};

// Turns the row visible again because the other page, or a piece with fewer figures, may have
// hidden it. The increase and its arrow stay hidden at the full level, whatever `increase` holds.
void showReading(Widget& row, const Reading& reading, bool full)
{
    const bool rises = !full && !reading.increase.empty();
    row.setVisible(true);
    row.setText("ui_fnt_base", reading.base);
    row.setText("ui_fnt_up", reading.increase);
    row.show("ui_fnt_up", rises);
    row.show("ui_img_arrow", rises);
    bob(row.node("ui_img_arrow"));
}

/// One row for each figure that the piece has.
void showFigures(Widget& ui, JsonView piece, bool full, const std::function<Reading(int figure)>& readingOf)
{
    // Serves both as the name of a row, counted without gaps, and as the text key of a figure. A
    // piece with only def and hp, figures 2 and 4, fills rows 0 and 1 with the captions
    // ui_fnt_attr_2 and ui_fnt_attr_4.
    const auto rowName = [](int number) { return fmt::format("ui_fnt_attr_{}", number); };
    int rows = 0;
    for (int figure = 0; figure < FigureCount; ++figure) {
        if (piece[FigureNames.at(figure)].asInt() <= 0)
            continue;
        Widget& row = ui.widget(rowName(rows++));
        row.setText("lbl_caption", text(rowName(figure)));
        showReading(row, readingOf(figure), full);
    }
    // Hides the rows left over, which may still show the figures of the piece before.
    while (rows < FigureCount)
        ui.hide(rowName(rows++));
}

void showFull(Widget& panel, bool full)
{
    panel.show("ui_ctn_other", !full);
    panel.show("ui_info_full", full);
}

std::string levelText(int level)
{
    return fmt::format("Lv {}", level);
}

// Looks up the stones named in the piece's slots and passes over ids that the player's soulstones
// do not hold. With none found the result is an empty array, not null.
Json::Value stonesIn(JsonView piece)
{
    Json::Value stones(Json::arrayValue);
    for (const JsonView id : piece["slot"]) {
        if (const JsonView stone = player().findById("soulstones", id.asUInt64()); !stone.isNull())
            stones.append(stone.value());
    }
    return stones;
}

/// The items with the coins and the melody that the last player update brought.
Json::Value withRefunds(Json::Value items)
{
    // The amounts come from the player's `attadd`, not from the reply, so this has to run before
    // another update overwrites them. A currency without a gain adds no entry.
    for (const auto& [currency, type] : {std::pair("coins", ItemType::Coins), std::pair("mgp", ItemType::Mgp)}) {
        if (const int gain = player().section("attadd")[currency].asInt(); gain > 0)
            appendTo(items, PublicUtility::getJsonBySbuItem({type, SubItem::NoCode, gain}));
    }
    return items;
}

} // namespace

void StrengthenLayer::onEnter()
{
    readArgument();
    build("all_ui_layout_res/ui_layout_strengthen.json", {"ui_btn_level", "ui_btn_grade", "ui_btn_recast"});
    // One feature opens both tabs; levelling up does not depend on it.
    for (const char* tab : {"ui_btn_grade", "ui_btn_recast"})
        m_ui->show(tab, isSystemOpen(Feature::GradeUp));
    for (const char* stand : {"ui_ctn_top", "ui_ctn_recast"})
        m_ui->onTap(stand, [this] {
            hub().replaceLayer("GoodsSelectLayer", Value::array(GoodsSelectPurpose::Strengthen, m_page));
        });
    m_ui->onTap("ui_btn_strengthen_normal", [this] { levelUp("equipment.manUpgrade"); });
    m_ui->onTap("ui_btn_strengthen_super", [this] { levelUp("equipment.autoUpgrade"); });
    m_ui->onTap("ui_btn_grade_super", [this] { gradeUp(); });
    m_ui->onTap("ui_btn_start_recast", [this] { recast(); });
    m_ui->onTap("ui_btn_return", [this] { hub().replaceLayer(m_returnLayer); });
}

// The reset must come before the id is read, or it would wipe out the piece just brought. An
// argument without an id, as after a choice called off, keeps the former piece unless there was a
// reset. The fourth element names the screen to return to, and GrowthLayer stands in when it is
// empty.
void StrengthenLayer::readArgument()
{
    const Value& argument = enterArg();
    const bool fresh = argument.isNull() || argument[0] == FreshStart;
    if (fresh || argument[0] == ItemEntry::EquipmentFromTips) {
        m_page = FirstPage;
        m_pieceId = 0;
        m_returnLayer = argument[3].asString().empty() ? "GrowthLayer" : argument[3].asString();
    }
    if (const std::uint64_t id = pieceFromArgument(); id != 0)
        m_pieceId = id;
}

// On the recast page a piece not worth recasting counts as none. The id is kept, so the same piece
// shows again on the other two pages.
JsonView StrengthenLayer::piece() const
{
    const JsonView chosen = player().findEquipment(m_pieceId);
    return page() != StrengthenPage::Recast || isWorthRecasting(chosen) ? chosen : JsonView();
}

void StrengthenLayer::showPiece(JsonView piece, Widget& panel)
{
    if (page() == StrengthenPage::LevelUp)
        showLevelUp(piece, panel);
    else if (page() == StrengthenPage::GradeUp)
        showGradeUp(piece, panel);
    else
        panel.setText("ui_text_rec_cost", recastPrice(piece));
    // Stands outside the branches: the melody in hand is written on each page.
    panel.setText("ui_nb_have_ms", player().attribute("mgp").asInt());
}

// Hides the two rows that only showGradeUp fills, as that hides the level row in turn. A figure's
// increase is the planned value less the present one: with growth 10, level factor 1.5, base 20
// and grade factor 1.5 the plan gives 52.5, cut to 52, so a piece at 45 shows 7.
void StrengthenLayer::showLevelUp(JsonView piece, Widget& panel)
{
    const LevelUpPlan plan(piece);
    m_ui->hide("ui_text_grade_lv");
    m_ui->hide("ui_fnt_attr_solt");
    showReading(m_ui->widget("ui_text_up_lv"), {levelText(piece["level"].asInt()), "1"}, plan.full);
    // A level-up does not move the limit, hence the empty increase and no arrow.
    showReading(m_ui->widget("ui_fnt_attr_max_level"), {levelText(plan.levelLimit), ""}, plan.full);
    showFigures(*m_ui, piece, plan.full, [&](int figure) -> Reading {
        const int value = piece[FigureNames.at(figure)].asInt();
        return {std::to_string(value), std::to_string(plan.next.at(figure) - value)};
    });

    showFull(panel, plan.full);
    showPrice(panel.label("ui_fnt_cost_coins"), plan.coins, "coins", PriceColor);
    showPrice(panel.label("ui_fnt_cost_ms"), plan.mgp, "mgp", PriceColor);
    // Both are stopped by the same shortage, which is said once, in place of the hint on Auto.
    const std::string reason = shortReason(plan);
    showAllowed({{panel.button("ui_btn_strengthen_super"), text("forge_auto"), reason},
                 {panel.button("ui_btn_strengthen_normal"), text("forge_level_up"), reason}},
                panel.label("lbl_short"), &panel.node("lbl_hint"));
}

// Figures appear here as the grade's bonus rather than as values: factors of 1.25 now and 1.5 next
// give "+25%" with an increase of "25%". At the highest grade `next` is the present grade, so no
// slot is announced.
void StrengthenLayer::showGradeUp(JsonView piece, Widget& panel)
{
    const GradeUpPlan plan(piece);
    const int limit = plan.present.updateLimit;
    m_ui->hide("ui_text_up_lv");
    showReading(m_ui->widget("ui_text_grade_lv"), {fmt::format("+{}", piece["attach"].asInt()), "1"}, plan.full);
    // The increase is the difference of the two limits: 40 now and 50 next read "Lv 40" and "10".
    showReading(m_ui->widget("ui_fnt_attr_max_level"),
                {levelText(limit), std::to_string(plan.next.updateLimit - limit)}, plan.full);
    showFigures(*m_ui, piece, plan.full, [&](int figure) -> Reading {
        const int bonus = bonusOf(plan.present).at(figure);
        return {fmt::format("+{}%", bonus), fmt::format("{}%", bonusOf(plan.next).at(figure) - bonus)};
    });
    const bool opensSlot = plan.next.slot != plan.present.slot;
    m_ui->show("ui_fnt_attr_solt", opensSlot);
    if (opensSlot)
        m_ui->setText("ui_fnt_attr_solt", text(fmt::format("slot_open_{}", plan.next.slot)));

    showFull(panel, plan.full);
    showMaterials(panel, plan.materials);
    showPrice(panel.label("ui_fnt_cost_coins_2"), plan.coins, "coins", PriceColor);
    Label& demand = panel.label("ui_txt_userlv_req");
    demand.setText(text("greadeup_req", plan.next.levelLimit));
    demand.setColor(player().attribute("level").asInt() < plan.next.levelLimit ? ShortColor : DemandColor);
    showStepButton(panel.button("ui_btn_grade_super"), "forge_grade_up", plan, plan.next.levelLimit);
}

void StrengthenLayer::levelUp(const std::string& service)
{
    if (isFeasible(LevelUpPlan(piece())))
        requestFor(service).send(this, &StrengthenLayer::onLevelledUp, OwnCodes);
}

// AtLevelLimit has two meanings for the player. At the highest grade nothing more can be gained;
// below it a grade-up would raise the limit, so the text differs.
void StrengthenLayer::onLevelledUp(const Reply& reply)
{
    if (reply.code() == AtLevelLimit)
        toast(text(GradeUpPlan(piece()).full ? "strengthen_max_level" : "strengthen_level_not_enough"));
    else if (isAccepted(reply))
        celebrate();
}

void StrengthenLayer::gradeUp()
{
    const GradeUpPlan plan(piece());
    if (!isFeasible(plan))
        return;

    // GradeUpPlan puts the second piece in front of the other materials, and it may be a spare
    // twin or a universal item.
    const JsonView copy = plan.next.equipment ? JsonView(plan.materials.front().item) : JsonView();
    Request request = requestFor("equipment.attach", plan.materials);
    // A twin is named to the server by its id. A universal item goes without one and is told by
    // `almighty`, which is sent either way.
    if (typeOf(copy) == ItemType::Equipment)
        request.param("attachedId", idOf(copy));
    request.param("almighty", typeOf(copy) == ItemType::Almighty ? "true" : "false");
    const auto onGradedUp = [this](const Reply& reply) {
        if (isAccepted(reply))
            celebrate();
    };
    request.send(this, onGradedUp, OwnCodes);
}

void StrengthenLayer::recast()
{
    // Copies the piece before sending, since success replaces it in the bag and both the list of
    // stones and the comparison need its old state.
    const auto onRecast = [this, old = piece().value()](const Reply& reply) {
        if (!isAccepted(reply, RecastDiamondsLack))
            return;
        // Leaves the page without a piece at its next drawing.
        m_pieceId = 0;
        showReturns(withRefunds(reply.data()["returnItems"].value()), reply.data()["equipment"], stonesIn(old),
                    RewardSource::Recast, old);
    };
    requestFor("equipment.rebirth").send(this, onRecast, OwnCodes);
}

// Plays in the layer that is cleared with the page, so the effect does not linger over another
// one.
void StrengthenLayer::celebrate()
{
    showOutcome(*m_animationLayer, m_ui->node("ui_ctn_top/icon_pos"), Outcome::EquipmentRaised);
}

} // namespace qen
