/*
 * Keeps a copy of the chosen stone, a list of candidates and a set of selected ids, and shows what
 * devouring the selection would bring. A tap changes the set and redraws the figures; a quality
 * pick or the cancel button rebuilds the set and refreshes the grid as well. Devouring sends the
 * ids, and a good reply updates both the hero's data and the copy. Once gatherCandidates has run,
 * the grid still has its old count, so resetData must follow.
 */
#include "growth/soul/UpSoulLayer.h"

#include "common_widget/ScreenHelpers.h"
#include "common_widget/item/Quality.h"
#include "core/GameManager.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"
#include "engine/anim/Armature.h"
#include "growth/Workbench.h"
#include "growth/soul/SoulForecast.h"
#include "growth/soul/SoulGrid.h"
#include "growth/soul/SoulSelectTips.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace qen {

void UpSoulLayer::onEnter()
{
    const JsonView chosen = enterArg().asJson();
    // A stone without a record counts as none, and resetData then shows the screen without a
    // choice.
    m_stone = tables().m_soulStoneMap.contains(codeOf(chosen)) ? chosen.value() : Json::Value();

    m_ui = add<Layout>("all_ui_layout_res/ui_layout_upSoul.json");
    bindTabs(UpgradeTab);
    m_ui->onTap("btn_change", [this] { onChange(); });
    m_ui->onTap("btn_auto", [] { scenes().pushScene("SoulSelectTips"); });
    m_ui->onTap("btn_cancel", [this] { selectUpTo(0); });
    m_ui->onTap("btn_ok", [this] { onDevour(); });
    blinkForever(m_ui->node("Image_changeBg"));

    // Needs m_stone, which it leaves out, and must come before the grid, which loads from
    // m_candidates as it is built.
    gatherCandidates();
    const auto tickIfSelected = [this](SoulTile& tile) { tile.showTick(m_selected.contains(idOf(tile.getData()))); };
    m_grid = addSoulGrid(*m_ui, m_candidates,
                         {.panel = "img_scroll",
                          .empty = "soul_up_no_food",
                          .tap = [this](SoulTile& tile) { toggle(tile); },
                          .decorate = tickIfSelected});
    resetData();
}

void UpSoulLayer::onPopBack(const Value& result)
{
    // Other results need not carry a pick, and None keeps the present selection as it is.
    if (!m_ui || !result[2].isInt() || result[2] == SoulPick::None)
        return;
    gatherCandidates();
    // Green is 1 and gives 2, so stones with a qlty of up to 2 are selected.
    selectUpTo(highestQualityOf(result[2].as<SoulPick>()));
}

void UpSoulLayer::gatherCandidates()
{
    m_selected.clear();
    m_candidates = Json::arrayValue;
    const Json::Value stones = stonesInBagOrder();
    // Walking from the end turns the bag order round without another sort.
    for (int index = JsonView(stones).size() - 1; index >= 0; --index)
        if (const std::uint64_t id = idOf(stones[index]); id != idOf(m_stone) && !player().isEquipedStone(id))
            m_candidates.append(stones[index]);
}

void UpSoulLayer::toggle(SoulTile& tile)
{
    const std::uint64_t id = idOf(tile.getData());
    // erase returns 0 if the id was not in the set, so one tap selects and the next deselects.
    if (m_selected.erase(id) == 0)
        m_selected.insert(id);
    tile.showTick(m_selected.contains(id));
    showFigures();
}

void UpSoulLayer::selectUpTo(int qlty)
{
    m_selected.clear();
    // With 0, which the cancel button passes, this selects nothing so long as each record's qlty
    // is at least 1.
    for (const JsonView stone : JsonView(m_candidates))
        if (tables().m_soulStoneMap[codeOf(stone)].qlty <= qlty)
            m_selected.insert(idOf(stone));
    resetData();
}

void UpSoulLayer::resetData()
{
    const bool chosen = !m_stone.isNull();
    for (const char* name : {"img_noSelect", "Image_select", "img_plus"})
        m_ui->show(name, !chosen);
    for (const char* name : {"img_topRight", "Image_change", "pnl_food"})
        m_ui->show(name, chosen);
    // Without a stone there are no figures to work out, and their panel is hidden.
    if (!chosen)
        return;
    m_ui->mount("btn_change/pnl_soul", SoulTile::createBare(m_stone));
    showFigures();
    m_grid->refresh(m_candidates.size());
}

void UpSoulLayer::showFigures()
{
    const SoulStone& record = tables().m_soulStoneMap[codeOf(m_stone)];
    const int gain = expGain();
    const SoulForecast forecast(m_stone, gain);
    Widget& figures = m_ui->widget("img_topRight");

    showQualityName(figures.label("lbl_name"), record.name, record.qlty);
    figures.show("img_max", isAtMaxLevel(m_stone));
    figures.setText("atl_level", JsonView(m_stone)["level"].asInt());
    figures.setText("lbl_attr", soulEffectText(m_stone));
    figures.setText("atl_pro", fmt::format("{}/{}", forecast.progress, forecast.needed));
    figures.bar("pro_soul").setShare(forecast.progress, forecast.needed);

    // The second bar measures the gain against the present level: progress 30, gain 60 and needed
    // 150 give 90 of 150.
    figures.bar("pro_soulWill").setShare(forecast.progress + gain, forecast.needed);
    figures.show("pnl_add", gain > 0 && !isAtMaxLevel(m_stone));
    figures.setText("atl_add", gain);
    figures.show("pnl_addLevel", forecast.levelsGained > 0);
    figures.setText("atl_addLevel", forecast.levelsGained);
    figures.show("pnl_addAttr", forecast.levelsGained > 0);
    figures.setText("atl_addAttr", forecast.effectGained);

    Button& devour = m_ui->button("btn_ok");
    // The button stays tappable at the highest level, so that onDevour can explain the refusal
    // with a toast.
    showAllowed(devour, text("soul_up_devour"),
                isAtMaxLevel(m_stone) ? text("soul_up_short_max")
                : m_selected.empty()  ? text("soul_up_short_food")
                                      : "");
    // With nothing picked a tap would do nothing, so the greyed button does not even press.
    devour.setTouchEnabled(isAtMaxLevel(m_stone) || !m_selected.empty());
}

int UpSoulLayer::expGain() const
{
    int gain = 0;
    // The set holds only ids, so the worth is summed over the candidates, which carry the JSON.
    for (const JsonView stone : JsonView(m_candidates))
        if (m_selected.contains(idOf(stone)))
            gain += expWorthOf(stone);
    return gain;
}

void UpSoulLayer::onChange()
{
    // UpSoulSelectLayer reads the stones at index 0 and the present choice at index 1, which its
    // return button hands back.
    hub().replaceLayer("UpSoulSelectLayer", Value::array(JsonObject{stonesInBagOrder()}, JsonObject{m_stone}));
}

void UpSoulLayer::onDevour()
{
    if (isAtMaxLevel(m_stone))
        return toast(text("soulHasUpMax"));
    if (m_selected.empty())
        return;

    // Both lists get the same ids in grid order: 7 and 9 are sent as "7,9" and removed from the
    // hero's stones as a JSON array.
    std::vector<std::uint64_t> ids;
    Json::Value devoured;
    for (const JsonView stone : JsonView(m_candidates)) {
        if (m_selected.contains(idOf(stone)))
            devoured.append(ids.emplace_back(idOf(stone)));
    }
    // The lambda holds its own copy of the ids and changes only the hero's data; onDevoured looks
    // after the screen.
    Request("soulstone.devour")
        .param("id", idOf(m_stone))
        .param("devourIds", fmt::to_string(fmt::join(ids, ",")))
        .apply([devoured](JsonView stone) {
            player().modifySoulStone(stone);
            player().removeSoulStoneByIds(devoured);
            updatePlayer(stone);
        })
        .send(this, &UpSoulLayer::onDevoured, OwnCodes);
}

void UpSoulLayer::onDevoured(const Reply& reply)
{
    if (!reply.ok())
        return toast(refusalText(reply.code()));
    // m_stone is a copy, so a change to the hero's data does not reach it.
    memberOf(m_stone, "level") = reply.data()["level"].value();
    memberOf(m_stone, "exp") = reply.data()["exp"].value();
    // Reads the hero's stones again, so the devoured ones must be gone from them by now. It also
    // empties the selection.
    gatherCandidates();
    resetData();
    Armature::playOnce(*m_ui, "anim_soul", "Animation4", m_ui->node("btn_change/pnl_soul").worldBounds().center());
}

} // namespace qen
