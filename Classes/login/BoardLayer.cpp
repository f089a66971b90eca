/*
 * Shows the area service's notice as one scrolling column, a block of text for each CSV row. A
 * notice that is already held is laid out at once; otherwise it is requested first and kept in
 * m_notice for the next opening.
 */
#include "login/BoardLayer.h"

#include "common_widget/MultiColoredTTF.h"
#include "common_widget/ScreenHelpers.h"
#include "core/Request.h"
#include "data/csv/Cells.h"
#include "data/csv/Csv.h"
#include "login/Area.h"

#include <algorithm>

namespace qen {
namespace {

constexpr float TextWidth = 440;
constexpr float SideMargin = 20;
constexpr float TopMargin = 10;
constexpr float BlockGap = 20;
constexpr float PlainFontSize = 20;

/// Adds a block whose top is at `top` and returns where the next one starts.
float addBlock(Node& column, float top, int fontSize, int alignment, const std::string& text)
{
    const auto size = static_cast<float>(std::clamp(fontSize, 8, 80));
    const auto align = static_cast<TextAlign>(std::clamp(alignment, 0, 2));
    const auto block = column.add<MultiColoredTTF>(text, size, Size{TextWidth, size}, align);
    // Alignments 0, 1 and 2 put x at 20, 240 and 460: the left edge, the middle and the right edge
    // of the text width.
    block->setPosition(SideMargin + TextWidth * static_cast<float>(align) / 2, top - size / 2);
    return top - block->laidOutSize().height - BlockGap;
}

} // namespace

void BoardLayer::onEnter()
{
    m_ui = add<Layout>("all_ui_layout_res/ui_layout_board.json");
    closeOnOutsideTap(m_ui->node("Panel_Text"), [this] { close(); });
    if (!m_notice.empty())
        return showNotice();
    Request::get(areaQuery("notice")).send(this, [this](const Reply& reply) {
        m_notice = reply.data().asString();
        showNotice();
    });
}

void BoardLayer::showNotice()
{
    ScrollPane& pane = m_ui->scroll("Panel_Text");
    const auto column = pane.container().add<Node>();
    // The column grows downwards from 0, so tops are negative: a block 60 high at -10 puts the
    // next one at -90.
    float top = -TopMargin;
    Utility::parseCSVFromString(m_notice, [&](const CsvRow& cells) {
        if (cells.size() == 3)
            top = addBlock(*column, top, toInt(cells[0]), toInt(cells[1]), std::string(cells[2]));
        else
            column->add<MultiColoredTTF>(std::string(cells[0]), PlainFontSize, Size{TextWidth, PlainFontSize})
                ->setY(top);
    });

    // The content is never lower than the pane. Raising the column by that height puts its 0 at
    // the content's top edge.
    const float height = std::max(pane.size().height, -top);
    column->setY(height);
    pane.setContentSize({pane.size().width, height});
    pane.setContentOffset(pane.startOffset());
    addMoreArrows(pane);
}

} // namespace qen
