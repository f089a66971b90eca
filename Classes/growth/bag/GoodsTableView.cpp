#include "growth/bag/GoodsTableView.h"

#include "core/GameManager.h"
#include "data/Items.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qen {
namespace {

float heightOf(const GoodsGroup& line)
{
    constexpr float HeadingHeight = 40;
    constexpr float RowHeight = 110;
    return line.bodyPos ? HeadingHeight : RowHeight;
}

} // namespace

GoodsGroup goodsOf(JsonView list)
{
    GoodsGroup group;
    for (const JsonView item : list)
        group.items.push_back(item.value());
    return group;
}

std::vector<GoodsGroup> equipmentGroups(const std::function<bool(JsonView)>& wanted)
{
    constexpr std::array Order{0, 5, 2, 1, 3, 4};
    std::vector<GoodsGroup> groups;
    for (const int bodyPos : Order) {
        GoodsGroup& group = groups.emplace_back(goodsOf(player().section("equipments")[bodyPos]));
        group.bodyPos = bodyPos;
        if (wanted)
            std::erase_if(group.items, std::not_fn(wanted));
    }
    return groups;
}

GoodsTableView::GoodsTableView(Size viewSize, Options options) : m_options(std::move(options))
{
    setSize(viewSize);
}

void GoodsTableView::init()
{
    constexpr Vec2 AboveEmptyNote{0, 124};
    m_emptyPicture = add<Sprite>("bag/empty.png");
    m_emptyPicture->setPosition(size().center() + AboveEmptyNote);
    m_table = add<ListView>(size(), Widget::load("bag/goods_row.json"),
                            ListOptions{.empty = m_options.empty,
                                        .lineHeight = [this](int line) { return heightOf(m_lines[line]); },
                                        .fill = [this](Widget& row, int line) { showLine(row, m_lines[line]); }});
}

void GoodsTableView::setContentData(const std::vector<GoodsGroup>& groups)
{
    m_lines.clear();
    for (const GoodsGroup& group : groups) {
        if (group.bodyPos && !group.items.empty())
            m_lines.push_back({.bodyPos = group.bodyPos});
        for (std::size_t index = 0; index < group.items.size(); ++index) {
            if (index % GridColumns == 0)
                m_lines.emplace_back();
            m_lines.back().items.push_back(group.items[index]);
        }
    }
    if (!m_lines.empty())
        addVacantLines();
}

void GoodsTableView::addVacantLines()
{
    float room = size().height;
    for (const Line& line : m_lines)
        room -= heightOf(line);
    m_lines.resize(m_lines.size() + static_cast<std::size_t>(std::max(room, 0.0F) / heightOf({})));
}

void GoodsTableView::updateData(bool reset)
{
    m_emptyPicture->setVisible(m_lines.empty());
    if (reset)
        m_table->reload(std::ssize(m_lines));
    else
        m_table->refresh(std::ssize(m_lines));
}

void GoodsTableView::showLine(Widget& row, const Line& line) const
{
    row.show("pnl_heading", line.bodyPos.has_value());
    row.show("pnl_items", !line.bodyPos);
    if (line.bodyPos)
        row.image("img_pos").setPicture(fmt::format("all_ui_layout_res/bag_pos_{}_b.png", *line.bodyPos + 1));
    for (int column = 0; column < GridColumns; ++column)
        row.mount(fmt::format("pnl_{}", column),
                  column < std::ssize(line.items) ? tileOf(line.items[column]) : nullptr);
}

IconTilePtr GoodsTableView::tileOf(JsonView listed) const
{
    const Json::Value* item = player().findItem(listed);
    if (!item)
        return nullptr;
    auto tile = IconTile::create(*item, m_options.clickMode, m_options.levelLock);
    tile->showNewLogo();
    tile->showFragCount();
    if (typeOf(*item) == ItemType::Equipment) {
        tile->updateStatus(IconStatus::Equipped, player().isWeared(*item));
        tile->showLevel();
    }
    return tile;
}

} // namespace qen
