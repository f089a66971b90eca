// The icon of an item that has a record: its picture in the frame of its quality, its marks and counters, and a tap
// that opens its pop-up or another screen. Driver scripts know it as "item_CODE".
//
//     const auto tile = IconTile::create(entry);
//     tile->showLevel();
//     row.mount("pnl_icon", tile);
#pragma once

#include "common_widget/item/IconNode.h"
#include "engine/scene/DigitLabel.h"

namespace qen {

enum class IconClickMode { Tips = 0, SkillTips = 1, SkillUpgrade = 2, Strengthen = 3, Suit = 4 };

class IconTile : public IconNode {
public:
    /// A tile that is drawn already.
    static std::shared_ptr<IconTile> create(JsonView item, IconClickMode mode = IconClickMode::Tips,
                                            bool levelLock = false);
    /// For the head of a pop-up: it cannot be tapped, and shows neither amount nor upgrade arrow.
    static std::shared_ptr<IconTile> createStill(JsonView item);

    /// Copies the item; null is ignored. What is drawn already stays as it is.
    void setEquipmentData(JsonView item);
    const ItemJson& getEquipmentData() const { return m_item; }
    /// The item is only on show, and its amount is its "count".
    void setDemo() { memberOf(m_item, "demo") = true; }
    /// Its pop-up offers the list of where it drops, although it is only on show.
    void showGet() { memberOf(m_item, "get") = true; }
    /// With `levelLock`, an equipment above the hero's level is covered.
    void drawIconTile(IconClickMode mode, ScrollPane* table = nullptr, bool levelLock = false);

    // Badges for a tile that is drawn. Each shows only where it applies.

    void showLevel();
    void showGrade();
    void showFragCount();
    void showNewLogo();
    /// Also in the bag, the item is no longer new.
    void removeNewLogo();
    void updateStatus(IconStatus kind, bool show) override;

private:
    void onClick() override;
    void openTips();

    NodePtr addMark(const std::string& picture);
    void addAmount();
    void addFrame(int qlty);
    void compareWithWorn(bool levelLock);

    IconClickMode m_mode = IconClickMode::Tips;
    NodePtr m_picture;
    NodePtr m_equippedMark;
    NodePtr m_upgradeArrow;
    NodePtr m_lockMark;
    NodePtr m_amount;
    NodePtr m_levelBadge;
    NodePtr m_newBadge;
};

using IconTilePtr = std::shared_ptr<IconTile>;

} // namespace qen
