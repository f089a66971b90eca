// The bag's items as a grid five wide, in groups that may be headed by a body position. It remembers which items it
// lists and draws each as the store has it by then, so the store may change under it.
#pragma once

#include "common_widget/item/IconTile.h"
#include "common_widget/list/ListView.h"

#include <functional>
#include <optional>
#include <vector>

namespace qen {

struct GoodsGroup {
    /// For a group with a heading.
    std::optional<int> bodyPos;
    std::vector<Json::Value> items;
};

/// Copies of a list's entries, as a group without a heading.
GoodsGroup goodsOf(JsonView list);
/// The hero's equipment, or what `wanted` picks of it, in one group for each body position.
std::vector<GoodsGroup> equipmentGroups(const std::function<bool(JsonView)>& wanted = {});

class GoodsTableView : public Node {
public:
    struct Options {
        IconClickMode clickMode = IconClickMode::Tips;
        /// Covers the equipment that the hero is too low for.
        bool levelLock = false;
        /// The text key of what it says when it is empty.
        std::string empty;
    };

    GoodsTableView(Size viewSize, Options options);
    void init() override;

    void setContentData(const std::vector<GoodsGroup>& groups);
    /// With `reset` it starts from the top; otherwise the same rows stay in view.
    void updateData(bool reset = true);

private:
    /// A heading, or up to five items.
    using Line = GoodsGroup;

    /// A short list goes on with empty sockets as far as the view reaches.
    void addVacantLines();
    void showLine(Widget& row, const Line& line) const;
    IconTilePtr tileOf(JsonView listed) const;

    Options m_options;
    std::vector<Line> m_lines;
    std::shared_ptr<ListView> m_table;
    NodePtr m_emptyPicture;
};

} // namespace qen
