/*
 * Reads a CSV into coloured, wrapped lines and shows them as one scrolling page. The lines are
 * stacked on a node that becomes the single cell of the source, and the table is built and loaded
 * only after that. A tap outside the panel closes the pop-up, and leaving the screen empties the
 * source.
 */
#include "challenge/ChallengeRuleLayer.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/ScreenHelpers.h"
#include "common_widget/list/CustomTableView.h"
#include "data/csv/Cells.h"
#include "data/csv/Csv.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/ui/Layout.h"

namespace qen {
namespace {

constexpr float LineWidth = 468;
constexpr float SideMargin = 16;
constexpr float FirstLineDrop = 25;
constexpr float FootMargin = 10;
constexpr Color TextColor = Color::hex(0xc8dbff);

} // namespace

void ChallengeRuleLayer::onEnter()
{
    // Without a table name no panel is built, but the tap watch is still mounted on a bare node,
    // so the pop-up can be closed.
    if (!enterArg().isString())
        return closeOnOutsideTap(*content().add<Node>(), [this] { close(); });

    layOut(enterArg().asString());
    const auto ui = content().add<Layout>("all_ui_layout_res/ui_layout_cc_rule.json");
    Node& panel = ui->node("pnl_rules");
    const auto table = panel.add<CustomTableView>(m_source, panel.size());
    table->setName("tbl_rules");
    table->followLayoutPriority();
    table->reloadData();
    closeOnOutsideTap(panel, [this] { close(); });
}

void ChallengeRuleLayer::onExit()
{
    Tips::onExit();
    m_source.clear();
}

void ChallengeRuleLayer::layOut(const std::string& file)
{
    const auto page = make<Node>();
    const auto lines = page->add<Node>();
    float y = 0;
    Utility::parseCSV(Files::writablePath(file), [&](const CsvRow& row) {
        if (row.number == 0)
            return;
        const float fontSize = toFloat(row[1]);
        const auto line = lines->add<MultiColoredTTF>(std::string(row[0]), fontSize, Size{LineWidth, fontSize});
        line->setColor(TextColor);
        line->setY(y);
        // y runs downwards from 0. A 20-point text wrapped into two lines is 46 high, so with a
        // spacing of 4 the next one starts at -50.
        y -= line->laidOutSize().height + toFloat(row[2]);
    });
    if (lines->children().empty())
        Log::missing("rules", file);

    // With y at -200 the cell is 210 high and the first line sits at 185.
    const float height = FootMargin - y;
    lines->setPosition(SideMargin, height - FirstLineDrop);
    m_source.setCellSize({LineWidth, height});
    m_source.addCell(page);
}

} // namespace qen
