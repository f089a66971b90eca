// The base of the pop-ups that describe one item. Their argument is the item's IconTile. They change nothing
// themselves: each closes with [PopResultTips, ItemAction, icon, amount], which the bag carries out.
#pragma once

#include "common_widget/item/IconTile.h"
#include "common_widget/item/ItemCodes.h"
#include "engine/ui/Layout.h"

namespace qen {

class ItemTips : public Tips {
protected:
    /// Loads the layout and shows what all have in common: the icon, and a fragment's count and merge.
    void build(const std::string& layoutFile);

    Layout& ui() const { return *m_ui; }
    const IconTilePtr& icon() const { return m_icon; }
    JsonView item() const { return m_icon->item(); }
    bool isFragment() const;
    /// Shown in a reward or source list, and not the player's to act on.
    bool isDemo() const { return item()["demo"].asBool(); }
    /// The code of the item, or of what a fragment merges into.
    int wholeCode() const;

    /// Sells a single piece at once, and asks how many of a stack.
    void sellStack();
    void askHowMany(QuantityMode mode, int most, int unitPrice);
    /// Binds "ui_btn_get", which an item on show has only when its "get" says so.
    void offerSources(bool hasSources = true);

private:
    void showFragment();

    IconTilePtr m_icon;
    std::shared_ptr<Layout> m_ui;
};

} // namespace qen
