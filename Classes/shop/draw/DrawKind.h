// The four kinds of draw, and what the draw shop and its result screen both do with them.
#pragma once

#include "engine/ui/Widget.h"

#include <array>

namespace qen {

struct DrawKind {
    int single;
    int ten;
    /// The attribute that pays for it, and its sign.
    std::string_view currency;
    const char* currencyPicture;
    /// The texts for a prize that is some draws away and for one that is due; null without a guarantee.
    const char* prizeAheadKey = nullptr;
    const char* prizeDueKey = nullptr;

    bool hasGuarantee() const { return prizeAheadKey != nullptr; }
};

enum DrawIndex { EquipmentDraw, SkillBookDraw, FriendDraw, GoldDraw };

inline constexpr std::array<DrawKind, 4> DrawKinds{{
    {70000005, 70000006, "cny", "ui/diamond.png", "Equipment_lottery_tips", "Equipment_lottery_notes"},
    {70000007, 70000008, "cny", "ui/diamond.png", "skillbook_lottery_tips", "skillbook_lottery_notes"},
    {70000001, 70000002, "fsp", "ui_layout_shop/cheers.png"},
    {70000003, 70000004, "coins", "ui/coin.png"},
}};

/// The kind of a single or ten-draw code; equipment for a code of no kind.
DrawIndex drawIndexOf(int code);
int drawPrice(int code);
/// Whether the player can pay for that draw; says what is missing when not.
bool checkEnough(int code);
/// The same without a word: the text key of the button's reason when the player cannot pay, else empty.
std::string_view shortOfFor(int code);
/// Fills a panel's "atl_times", "lbl_btmTips" and "lbl_btmTipsNow".
void showGuarantee(Widget& panel, const DrawKind& kind, int drawsBeforePrize);

} // namespace qen
