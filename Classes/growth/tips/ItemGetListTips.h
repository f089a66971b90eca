// Where an equipment, a skill book or a fragment of one drops, and how far its merge has come. Its argument is
// [item code, ItemType]. A stage that the player has reached leads to its fight.
#pragma once

#include "core/screen/GameLayer.h"
#include "data/ItemType.h"
#include "engine/ui/Layout.h"

#include <vector>

namespace qen {

struct Fragment;

class ItemGetListTips : public Tips {
private:
    void onEnter() override;

    /// Takes the stages and the note from the item's record, and returns the code of its fragment.
    int findSources(ItemType type, int code);
    void showFragment(const Fragment& fragment);
    void showRow(Widget& row, int index) const;
    void goToStage(int index);

    std::shared_ptr<Layout> m_ui;
    /// Those that the player has reached come first.
    std::vector<int> m_stages;
    /// What the last row says of other sources; empty for no such row.
    std::string m_note;
};

} // namespace qen
