/*
 * Quality numbers become colours and picture paths here, and names are written in those colours.
 * Each lookup by quality passes through inRange, so a quality of 0, as for an item without one,
 * still gives a valid colour and path.
 */
#include "common_widget/item/Quality.h"

#include "data/InfoMap.h"
#include "data/Items.h"
#include "data/StaticData.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qen {
namespace {

constexpr std::array<Color, 5> QualityNameColours{
    {{255, 255, 255}, {156, 255, 0}, {56, 199, 255}, {194, 56, 252}, {255, 234, 0}}};

int inRange(int qlty)
{
    // The upper bound follows the colour table: 0 becomes 1 and 9 becomes 5. Callers may therefore
    // subtract 1 and index the table directly.
    return std::clamp(qlty, 1, static_cast<int>(QualityNameColours.size()));
}

} // namespace

Color qualityColor(int qlty)
{
    return QualityNameColours[inRange(qlty) - 1];
}

std::string qualityTag(int qlty)
{
    return fmt::format("all_ui_layout_res/share_tips_qlt_{}.png", inRange(qlty));
}

std::string qualityBorder(int qlty, std::string_view variant)
{
    // The variant goes between number and extension: quality 2 with "_f" ends in "box02_f.png".
    return fmt::format("icon/border/share_ui_ctn_layer_box0{}{}.png", inRange(qlty), variant);
}

void showQualityName(Label& label, std::string name, int qlty)
{
    label.setText(std::move(name));
    label.setColor(qualityColor(qlty));
}

void showRewardName(Label& label, ItemType type, int code)
{
    const ItemFacts facts = describeItem(tables(), type, code);
    const std::string key = fmt::format("item_{}_name", static_cast<int>(type));
    // The text is used only if there is no record and the key exists; otherwise the name in the
    // facts stands, whatever it holds. The colour comes from the facts in both cases.
    showQualityName(label, facts.known || !InfoMap::getInstance().has(key) ? facts.name : text(key), facts.qlty);
}

} // namespace qen
