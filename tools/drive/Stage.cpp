/*
 * Turns the running scene's node tree into lists of what a player can see, and answers searches,
 * tap questions and the text listing from them. A search splits a NAME at `/` into levels, filters
 * the shown nodes by name or text, sorts them frontmost screen first, and hands the result to the
 * next level as parents. It relies on the tree walk listing nodes from back to front, because the
 * last node of a list is taken to be on the front screen. Nothing is cached: a new call walks the
 * tree again and sees it as it is then.
 */
#include "tools/drive/Stage.h"

#include "core/screen/SceneManager.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "hub/main/MainScene.h"
#include "tools/drive/Script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace qen::drive::Stage {
namespace {

using Nodes = std::vector<NodePtr>;

Rect visibleBounds(const Node& node)
{
    // Clipping starts at the parent, so the node's own clipping flag plays no part. An empty
    // result means that no part of the node can be seen.
    Rect bounds = node.worldBounds().intersection(DesignArea);
    for (NodePtr above = node.parent(); above; above = above->parent())
        if (above->isClipping())
            bounds = bounds.intersection(above->worldBounds());
    return bounds;
}

/// A node without a size is a mere holder, which is wherever its children are.
bool isInView(const Node& node)
{
    return Rect::of(node.size()).empty() || !visibleBounds(node).empty();
}

void collectShown(const NodePtr& node, Nodes& shown)
{
    // A hidden node hides its whole subtree, so the walk stops here. A null root adds nothing.
    if (!node || !node->isShown())
        return;
    // A node out of view is left out, but its children are still visited, since they may lie
    // outside its bounds.
    if (isInView(*node))
        shown.push_back(node);
    for (const NodePtr& child : node->children())
        collectShown(child, shown);
}

Nodes shownIn(const NodePtr& root)
{
    Nodes shown;
    collectShown(root, shown);
    return shown;
}

/// The innermost screen, pop-up or hosted layer that the node is, or is in.
NodePtr screenOf(NodePtr node)
{
    // The node itself counts. The result is null when neither it nor an ancestor is a GameLayer.
    while (node && !dynamic_cast<GameLayer*>(node.get()))
        node = node->parent();
    return node;
}

bool isWithin(NodePtr node, const NodePtr& ancestor)
{
    while (node && node != ancestor)
        node = node->parent();
    return node != nullptr;
}

bool containsWords(const std::string& text, const std::string& words)
{
    // At the start of the text `at - 1` wraps round to the largest size_t, fails the range check
    // and so counts as a word boundary. The mask keeps bytes above 127 from reaching isalnum as
    // negative values.
    const auto isLetter = [&](std::size_t at) { return at < text.size() && std::isalnum(text[at] & 0xFF); };
    // An occurrence inside a longer word does not end the search: in "Reclaim claim", "claim" is
    // refused at 2 and accepted at 8.
    for (auto at = text.find(words); at != std::string::npos; at = text.find(words, at + 1))
        if (!isLetter(at - 1) && !isLetter(at + words.size()))
            return true;
    return false;
}

/// The label in a button, or a piece of a marked-up text: what it shows, its holder has reported already.
bool repeatsText(const Node& node)
{
    const std::string text = node.shownText();
    for (NodePtr above = node.parent(); above && !text.empty(); above = above->parent())
        if (above->shownText().find(text) != std::string::npos)
            return true;
    return false;
}

Nodes withText(Nodes nodes, const std::string& text)
{
    // Repeats go first, so that a button is found once and not again through its label.
    std::erase_if(nodes, [](const NodePtr& node) { return repeatsText(*node); });
    const auto isExact = [&](const NodePtr& node) { return node->shownText() == text; };
    // Settled before anything is erased. With "Claim" and "Claim all" shown, "Claim" finds just
    // the first; with "Claim all" alone, the whole-word match finds that.
    const bool anyExact = std::ranges::any_of(nodes, isExact);
    std::erase_if(nodes, [&](const NodePtr& node) {
        return anyExact ? !isExact(node) : !containsWords(node->shownText(), text);
    });
    return nodes;
}

Nodes matching(Nodes nodes, const std::string& pattern)
{
    if (isQuoted(pattern))
        return withText(std::move(nodes), unquoted(pattern));
    std::erase_if(nodes, [&](const NodePtr& node) { return node->name() != pattern; });
    return nodes;
}

/// Lists reuse their rows, so the order in the tree is not the order on the screen.
void sortForReading(Nodes::iterator first, Nodes::iterator last)
{
    const auto middle = [](const NodePtr& node) { return node->worldBounds().center(); };
    // y grows upwards, so the greatest y is read first.
    std::ranges::stable_sort(first, last, std::greater(), [&](const NodePtr& node) { return middle(node).y; });
    while (first != last) {
        const float bottom = (*first)->worldBounds().y;
        // A row ends at the first node whose middle lies below the bottom edge of the row's first
        // node: with that edge at 100, a middle at 105 joins the row and one at 95 starts the
        // next. Searching from first + 1 puts at least one node in each row, so the loop ends.
        const auto rowEnd = std::find_if(first + 1, last, [&](const NodePtr& node) { return middle(node).y < bottom; });
        std::ranges::stable_sort(first, rowEnd, std::less(), [&](const NodePtr& node) { return middle(node).x; });
        first = rowEnd;
    }
}

Nodes frontScreenFirst(Nodes nodes)
{
    Nodes sorted;
    while (!nodes.empty()) {
        // The last node is the frontmost, so its screen goes next. Nodes outside any screen share
        // a null screen and form a group of their own.
        const NodePtr screen = screenOf(nodes.back());
        const auto onScreen = std::stable_partition(nodes.begin(), nodes.end(),
                                                    [&](const NodePtr& node) { return screenOf(node) != screen; });
        sortForReading(onScreen, nodes.end());
        sorted.insert(sorted.end(), onScreen, nodes.end());
        nodes.erase(onScreen, nodes.end());
    }
    return sorted;
}

/// One piece of a NAME, such as `btn_ok`, `"Claim"` or `row:2`, among the candidates.
Nodes select(Nodes candidates, const std::string& piece)
{
    const auto parts = splitOutsideQuotes(piece, ':');
    Nodes found = frontScreenFirst(matching(std::move(candidates), parts[0]));
    if (parts.size() == 1)
        return found;
    // Counting starts at 1 and follows the sorted order, so `row:2` is found[1]. atoi gives 0 for
    // text that is no number, which selects nothing.
    const int number = std::atoi(parts[1].c_str());
    return number >= 1 && number <= std::ssize(found) ? Nodes{found[number - 1]} : Nodes{};
}

/// Widens the search from the node outwards, but not beyond its screen.
Nodes selectNear(const NodePtr& node, const std::string& piece)
{
    // Each round searches the whole subtree of the next ancestor, so the matches in the smallest
    // surrounding subtree win.
    for (NodePtr around = node; around; around = around->parent())
        if (Nodes found = select(shownIn(around), piece); !found.empty() || around == screenOf(node))
            return found;
    return {};
}

Nodes shownBelow(const Nodes& parents)
{
    Nodes nodes = shownNodes();
    std::erase_if(nodes, [&](const NodePtr& node) {
        // Starting from the node's parent leaves out the parents themselves. With no parents,
        // none_of is true for each node and the result is empty.
        return std::ranges::none_of(parents, [&](const NodePtr& parent) { return isWithin(node->parent(), parent); });
    });
    return nodes;
}

void describe(const NodePtr& node, int depth, std::string& lines)
{
    if (!node || !node->isShown())
        return;
    std::string text = node->shownText();
    if (repeatsText(*node))
        text.clear();
    std::ranges::replace(text, '\n', ' ');

    if (isInView(*node) && (!node->name().empty() || !text.empty())) {
        const Rect bounds = node->worldBounds();
        const bool isScreen = screenOf(node) == node;
        // The depth grows only when a line is written, so children of an unlisted node are not
        // indented further.
        lines += fmt::format("{:{}}{}{} ({:.0f}, {:.0f}, {:.0f} x {:.0f}){}{}\n", "", 2 * depth++,
                             isScreen ? "screen " : "", node->name().empty() ? "-" : node->name(), bounds.x, bounds.y,
                             bounds.width, bounds.height, text.empty() ? "" : " \"" + text + '"',
                             !isScreen && node->isTouchEnabled() && takesTap(node) ? " [tap]" : "");
    }
    for (const NodePtr& child : node->children())
        describe(child, depth, lines);
}

} // namespace

Nodes shownNodes()
{
    return shownIn(Director::getInstance().runningScene());
}

Nodes find(std::string_view name)
{
    std::optional<Nodes> found;
    for (const std::string& level : splitOutsideQuotes(name, '/')) {
        const auto pieces = splitOutsideQuotes(level, '~');
        // A later level searches below all matches of the level before, not just the first. Once a
        // level finds nothing, the levels after it find nothing either.
        found = select(found ? shownBelow(*found) : shownNodes(), pieces[0]);
        // The piece after `~` is looked for around the first match only, and what it finds
        // replaces the matches.
        if (pieces.size() > 1 && !found->empty())
            found = selectNear(found->front(), pieces[1]);
    }
    return *found;
}

bool isScreen(const NodePtr& node)
{
    return screenOf(node) == node;
}

std::vector<std::string> screenNames()
{
    std::vector<std::string> names = scenes().registeredNames();
    if (const auto main = scenes().getRegisterScene<MainScene>("MainScene"))
        std::ranges::copy(main->layerNames(), std::back_inserter(names));
    return names;
}

std::string textOf(const NodePtr& node)
{
    std::string text = node->shownText();
    if (!text.empty())
        return text;
    // Only a node without text of its own is read through its shown children, so a button's label
    // is not added to the button's text.
    for (const NodePtr& child : node->children())
        if (const std::string part = child->isShown() ? textOf(child) : ""; !part.empty())
            text += (text.empty() ? "" : " ") + part;
    return text;
}

Vec2 middleOf(const Node& node)
{
    // If a list's clipping leaves only y 160 to 200 of a node that spans 100 to 200, the middle is
    // at 180, not 150. A node with no visible part, such as a holder without a size, falls back to
    // its full bounds.
    const Rect visible = visibleBounds(node);
    return visible.empty() ? node.worldBounds().center() : visible.center();
}

bool takesTap(const NodePtr& node)
{
    if (tapPointOf(*node))
        return true;
    // A holder, such as the place where an icon is mounted, is tapped through what it holds.
    return std::ranges::any_of(shownIn(node), [middle = middleOf(*node)](const NodePtr& part) {
        // The part must be hit at the holder's middle, not at its own, because that is where the
        // tap would land.
        return part->isTouchEnabled() && part->isHit(middle) && tapPointOf(*part);
    });
}

std::string describe()
{
    std::string lines;
    describe(Director::getInstance().runningScene(), 0, lines);
    return lines;
}

} // namespace qen::drive::Stage
