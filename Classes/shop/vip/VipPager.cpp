#include "shop/vip/VipPager.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace qen {
namespace {

constexpr float FontSize = 20;
constexpr float TextMargin = 2;
constexpr int PagingDistance = 4;

} // namespace

VipTableLayer::VipTableLayer(std::shared_ptr<MultiColoredTTF> text, Size size) : m_text(std::move(text))
{
    Node::setSize(size);
}

std::shared_ptr<MultiColoredTTF> VipTableLayer::makeText(const std::vector<std::string>& lines, float width)
{
    return make<MultiColoredTTF>(fmt::format("{}", fmt::join(lines, "\n")), FontSize, Size{width, 0});
}

void VipTableLayer::init()
{
    const auto table = add<CustomTableView>(static_cast<TableDataSource&>(*this), size());
    table->setTouchEventFunc([this](Touch* touch) { touchProcess(touch); });
    table->reloadData();
}

Size VipTableLayer::cellSize(TableView&, int)
{
    return {size().width, m_text->laidOutSize().height + 2 * TextMargin};
}

TableCellPtr VipTableLayer::cellAt(TableView&, int)
{
    const auto cell = make<CustomTableViewCell>();
    m_text->setPosition(0, m_text->laidOutSize().height + TextMargin);
    cell->addChild(m_text);
    return cell;
}

void VipScrollView::onTouchMoved(const Touch& touch)
{
    const Vec2 travel = touch.position - touch.start;
    const int across = std::abs(static_cast<int>(travel.x));
    const int upright = std::abs(static_cast<int>(travel.y));
    // Both axes must have moved: a swipe that stays level within a few points is not taken for a page turn.
    if (across > PagingDistance && upright > PagingDistance && across > upright) {
        m_paging = true;
        ScrollView::onTouchMoved(touch);
    }
}

void VipScrollView::onTouchEnded(const Touch& touch)
{
    // A touch that was not paging must not count as a flick either.
    Touch ended = touch;
    if (!std::exchange(m_paging, false))
        ended.position = touch.start;
    ScrollView::onTouchEnded(ended);
}

void VipScrollView::onTouchCancelled(const Touch& touch)
{
    m_paging = false;
    ScrollView::onTouchCancelled(touch);
}

} // namespace qen
