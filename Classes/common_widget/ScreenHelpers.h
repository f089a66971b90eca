// The small things that many screens do alike.
#pragma once

#include "engine/ui/Layout.h"

namespace qen {

/// Brings a row in from `distance` to its right in `rank` tenths of a second, with a small rebound.
void slideIn(Node& row, int rank, float distance);

/// Makes an arrow bob for ever, first by `rise` points upwards. Calling it again restarts it from its resting place.
void bob(Node& arrow, float rise = 4);

/// A list row's own picture: the plain one, and the lit one while the row is held down.
void lightWhilePressed(ImageWidget& picture, const Widget& row);

/// Arrows that show while there is more beyond an edge of the list: in a vertical list's corners at its top and
/// bottom, beside a horizontal list's two ends.
void addMoreArrows(ScrollPane& list);

/// Puts "have/need" on an icon whose origin is its middle, red while short, and sets the icon's tag to `need`.
void addHaveNeedBadge(Node& icon, int have, int need);

/// What the player cannot do now looks it: with a `reason`, the button greys and says that in place of its `title`.
/// It still takes a tap, whose answer explains.
void showAllowed(Button& button, const std::string& title, const std::string& reason);

/// One of buttons side by side, and what stops it now, if anything.
struct Choice {
    Button& button;
    std::string title;
    std::string reason;
};
/// Buttons side by side that the same shortage may stop: each keeps saying what it is and greys while it has a reason,
/// and the reasons are said once, on `reasons`, which stands in place of `usual`, if any, while there are reasons.
void showAllowed(const std::vector<Choice>& choices, Label& reasons, Node* usual = nullptr);

/// "1:05:09"; a time that has run out reads as 0.
std::string countdownText(std::int64_t seconds, std::string_view separator = ":");

/// Calls `close` for the first touch of each showing that ends after starting outside `area`, made `inset` narrower on
/// either side. Touches that a button, icon or list takes do not count. It lasts for as long as `area` does.
void closeOnOutsideTap(Node& area, std::function<void()> close, float inset = 0);

/// Buttons of which one is the chosen one, which is neither bright nor touchable.
class TabRow {
public:
    TabRow() = default;
    TabRow(Widget& ui, const std::vector<std::string>& buttons, std::function<void(int tab)> onChosen);

    /// As a tap on that tab does.
    void choose(int tab) const;
    /// Only changes the look.
    void show(int tab) const;

private:
    std::vector<std::weak_ptr<Button>> m_buttons;
    std::function<void(int tab)> m_onChosen;
};

} // namespace qen
