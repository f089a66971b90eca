// The base of every icon: 80 points square around its origin, with its own copy of the item that it shows. Unless it is
// told otherwise, it finds the list that it is in and a touch priority that suits its place by itself.
#pragma once

#include "common_widget/IrregularButton.h"
#include "engine/io/Json.h"

namespace qen {

/// An item as the server sends it: its "type" and "code", and as the case may be its "id", "amount" or "count".
using ItemJson = Json::Value;

enum class IconStatus { Equipped = 0, UpgradeArrow = 1, Locked = 2, Amount = 4 };

class IconNode : public Node {
public:
    const ItemJson& item() const { return m_item; }

    /// Whether a tap does anything.
    virtual void enabled();
    virtual void disenabled();
    void setPriority(int priority);
    virtual void updateStatus(IconStatus /*kind*/, bool /*show*/) {}
    /// For an icon that is a mere picture: every touch goes through it.
    void ignoreTouches();

protected:
    void onEnter() override;
    virtual void onClick() = 0;

    /// The picture that takes the taps, under the name that driver scripts know it by.
    IrregularButton& addButton(const std::string& picture, std::string name, int zOrder);
    void setTable(ScrollPane* table);

    ItemJson m_item;

private:
    void fitButtonIn();

    std::shared_ptr<IrregularButton> m_button;
    std::weak_ptr<ScrollPane> m_table;
    std::optional<int> m_priority;
};

using IconPtr = std::shared_ptr<IconNode>;

} // namespace qen
