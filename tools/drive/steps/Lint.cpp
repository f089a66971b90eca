// The step that reads every screen as a player would: no text over another, none cut off, none too small to read.
#include "engine/scene/DigitLabel.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollPane.h"
#include "engine/ui/Widget.h"
#include "hub/guide/GuideView.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Stage.h"
#include "tools/drive/Steps.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace qen::drive::steps {
namespace {

constexpr float SmallestReadable = 16;
/// Less than this is antialiasing, not letters over letters.
constexpr float Tolerance = 1.5F;

/// The texts that break a rule on purpose, by the name of what holds them, each with the reason. Nothing else may.
struct Exception {
    std::string_view name;
    std::string_view reason;
};
constexpr std::array Exceptions{
    Exception{"pnl_marquee", "the ticker scrolls through its window, so its window cuts it"},
    Exception{"lbl_swept", "the sweep's banner rides on the top edge of its frame"},
};

bool isExcepted(const Node& node)
{
    for (const Node* around = &node; around; around = around->parent().get())
        if (std::ranges::any_of(Exceptions,
                                [&](const Exception& exception) { return around->name() == exception.name; }))
            return true;
    return false;
}

struct Text {
    NodePtr node;
    /// Its place in the order of drawing.
    std::size_t drawn = 0;
    /// None for a number drawn from a digit atlas, whose size is the atlas's.
    std::shared_ptr<Label> label;
    /// Where its letters are on the screen.
    Rect ink;
};

bool isFaded(const Node& node)
{
    if (node.opacity() == 0)
        return true;
    for (const Node* around = node.parent().get(); around; around = around->parent().get())
        if (around->opacity() == 0 && around->isCascading())
            return true;
    return false;
}

std::vector<Text> shownTexts(const std::vector<NodePtr>& shown)
{
    std::vector<Text> texts;
    // The pictures of a digit atlas leave room around the figures.
    constexpr float DigitMargin = 0.15F;
    for (std::size_t drawn = 0; drawn < shown.size(); ++drawn) {
        const NodePtr& node = shown[drawn];
        if (node->shownText().empty() || isFaded(*node))
            continue;
        if (auto label = std::dynamic_pointer_cast<Label>(node)) {
            texts.push_back({node, drawn, label, transformed(node->worldTransform(), label->inkArea())});
        } else if (dynamic_cast<DigitLabel*>(node.get())) {
            const Size size = node->size();
            const Rect ink{0, size.height * DigitMargin, size.width, size.height * (1 - 2 * DigitMargin)};
            texts.push_back({node, drawn, nullptr, transformed(node->worldTransform(), ink)});
        }
    }
    return texts;
}

/// Whether `inner` sticks out of `outer`.
bool sticksOut(const Rect& inner, const Rect& outer)
{
    return inner.x < outer.x - Tolerance || inner.right() > outer.right() + Tolerance ||
           inner.y < outer.y - Tolerance || inner.top() > outer.top() + Tolerance;
}

bool isWithin(const Node& node, const Node& ancestor)
{
    for (const Node* around = &node; around; around = around->parent().get())
        if (around == &ancestor)
            return true;
    return false;
}

bool hasPicture(const Node& node)
{
    if (const auto* widget = dynamic_cast<const Widget*>(&node))
        return !widget->picture().name.empty();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        return !sprite->picture().name.empty();
    return false;
}

/// Whether the two texts can be seen one over the other: a pop-up's plate, or the guide's box, hides what lies below
/// it, and its veil does not.
bool overlaps(const Text& below, const Text& above, const std::vector<NodePtr>& shown)
{
    const Rect common = below.ink.intersection(above.ink);
    if (common.width <= Tolerance || common.height <= Tolerance)
        return false;
    for (std::size_t drawn = below.drawn + 1; drawn < shown.size(); ++drawn) {
        const Node& cover = *shown[drawn];
        const Rect area = cover.worldBounds();
        if (hasPicture(cover) && !isWithin(*below.node, cover) && !sticksOut(common, area))
            return false;
    }
    return true;
}

std::string describe(const Node& label)
{
    std::string text = label.shownText();
    std::ranges::replace(text, '\n', ' ');
    constexpr std::size_t Longest = 40;
    if (text.size() > Longest)
        text = text.substr(0, Longest) + "...";
    return fmt::format("{} \"{}\"", label.name().empty() ? label.parent()->name() : label.name(), text);
}

/// What cuts the text: a window that clips it, unless the player can scroll it into view, or the plate it is written
/// on.
std::string cutBy(const Text& text)
{
    for (NodePtr around = text.node->parent(); around; around = around->parent())
        if (around->isClipping() && !dynamic_cast<ScrollPane*>(around.get()) &&
            sticksOut(text.ink, around->worldBounds()))
            return "is cut by the window of " + around->name();
    if (sticksOut(text.ink, DesignArea))
        return "is cut by the screen's edge";
    const NodePtr parent = text.node->parent();
    const Rect plate = parent ? parent->worldBounds() : Rect{};
    if (!plate.empty() && plate.contains(text.ink.center()) && sticksOut(text.ink, plate))
        return "sticks out of " + parent->name();
    return {};
}

bool overlap(const Rect& one, const Rect& other)
{
    const Rect common = one.intersection(other);
    return common.width > Tolerance && common.height > Tolerance;
}

bool isWithinNamed(const Node& node, std::string_view name)
{
    for (const Node* around = &node; around; around = around->parent().get())
        if (around->name() == name)
            return true;
    return false;
}

/// Something of the guide's that lies over the scene.
struct Cover {
    std::string name;
    Rect area;
    bool isArrow = false;
};

std::vector<Cover> guideCovers(const std::vector<NodePtr>& shown, const GuideView& guide)
{
    std::vector<Cover> covers;
    if (!guide.highlightOnScreen().empty()) {
        constexpr std::array<std::string_view, 4> Sides{"left", "right", "above", "below"};
        const std::array<Rect, 4> reaches = guide.arrowReaches();
        for (std::size_t i = 0; i < reaches.size(); ++i)
            if (!reaches[i].empty())
                covers.push_back({fmt::format("the arrow {}", Sides[i]), reaches[i], true});
    }
    for (const NodePtr& node : shown)
        if (hasPicture(*node) && isWithinNamed(*node, "guide_dialogue") && node->name() != "img_more")
            covers.push_back({node->name() == "ui_img_right" ? "the fairy" : "the speech box", node->worldBounds()});
    return covers;
}

/// The guide's arrows, also at the far end of their bob, its speech box and its fairy leave in view what the step
/// points at and what is written on it.
void checkGuide(const std::vector<NodePtr>& shown, const std::vector<Text>& texts, std::vector<std::string>& faults)
{
    const GuideView* guide = nullptr;
    for (const NodePtr& node : shown)
        if (const auto* view = dynamic_cast<const GuideView*>(node.get()))
            guide = view;
    if (!guide)
        return;
    const std::vector<Cover> covers = guideCovers(shown, *guide);
    const Rect highlight = guide->highlightOnScreen();
    const auto isGuides = [&](const Node& node) { return isWithin(node, *guide); };

    // What the step points at: the highlight, and the texts and pictures that lie mostly in it and can be seen, but
    // not the plate that it is on.
    struct Subject {
        std::string name;
        Rect area;
        /// The arrows stand around the highlight and touch its frame, so they may reach over the rim of a control that
        /// is larger than the highlight, but not over its text.
        bool isPicture = false;
    };
    std::vector<Subject> subjects;
    // Of the scene, not of the guide, and not behind a pop-up's plate.
    const float highlightArea = highlight.width * highlight.height;
    const auto isSeen = [&](std::size_t drawn, const Rect& area) {
        const Node& node = *shown[drawn];
        if (isGuides(node))
            return false;
        for (std::size_t above = drawn + 1; above < shown.size(); ++above) {
            const Node& cover = *shown[above];
            const Rect plate = cover.worldBounds();
            if (hasPicture(cover) && !isGuides(cover) && !isWithin(node, cover) && !sticksOut(area, plate) &&
                plate.width * plate.height > highlightArea)
                return false;
        }
        return true;
    };

    if (!highlight.empty()) {
        subjects.push_back({"the highlight", highlight});
        const auto isInHighlight = [&](const Rect& area) {
            const Rect common = area.intersection(highlight);
            const float nodeArea = area.width * area.height;
            return nodeArea <= highlightArea && common.width * common.height >= nodeArea / 2;
        };
        for (const Text& text : texts)
            if (isInHighlight(text.ink) && isSeen(text.drawn, text.ink))
                subjects.push_back({describe(*text.node), text.ink});
        for (std::size_t drawn = 0; drawn < shown.size(); ++drawn)
            if (const Rect area = shown[drawn]->worldBounds();
                hasPicture(*shown[drawn]) && isInHighlight(area) && isSeen(drawn, area))
                subjects.push_back({shown[drawn]->name(), area, true});
    }
    for (const Cover& cover : covers)
        if (cover.isArrow && sticksOut(cover.area, DesignArea))
            faults.push_back(fmt::format("{} of the guide is cut by the screen's edge", cover.name));
    // The fairy stands beside the scene's texts, not over them, wherever the step points.
    for (const Cover& cover : covers)
        if (cover.name == "the fairy")
            for (const Text& text : texts)
                if (overlap(cover.area, text.ink) && isSeen(text.drawn, text.ink) &&
                    std::ranges::none_of(covers, [&](const Cover& box) {
                        return box.name == "the speech box" && !sticksOut(text.ink, box.area);
                    }))
                    faults.push_back(fmt::format("the fairy of the guide covers {}", describe(*text.node)));
    for (const Cover& cover : covers)
        for (const auto& [name, area, isPicture] : subjects)
            if (!(cover.isArrow && isPicture) && overlap(cover.area, area))
                faults.push_back(fmt::format("{} of the guide covers {}", cover.name, name));
}

/// Two buttons side by side that say the same cannot be told apart; what is the same for both, such as why neither can
/// be used yet, is said once beside them.
void checkCaptions(const std::vector<NodePtr>& shown, std::vector<std::string>& faults)
{
    // Nearer than this, the eye takes them for one row of choices.
    constexpr float Neighbours = 60;
    std::vector<const Button*> buttons;
    for (const NodePtr& node : shown)
        if (const auto* button = dynamic_cast<const Button*>(node.get()); button && !button->shownText().empty())
            buttons.push_back(button);
    for (auto one = buttons.begin(); one != buttons.end(); ++one)
        for (auto other = one + 1; other != buttons.end(); ++other) {
            if ((*one)->parent() != (*other)->parent() || (*one)->shownText() != (*other)->shownText())
                continue;
            const Rect a = (*one)->worldBounds();
            const Rect b = (*other)->worldBounds();
            const float apartX = std::max(a.x, b.x) - std::min(a.right(), b.right());
            const float apartY = std::max(a.y, b.y) - std::min(a.top(), b.top());
            if (std::max(apartX, apartY) < Neighbours)
                faults.push_back(fmt::format("{} and {} beside it both say \"{}\"", (*one)->name(), (*other)->name(),
                                             (*one)->shownText()));
        }
}

/// A row of buttons ends in a frame of its own, where the player sees that it scrolls on; the screen's edge cuts none.
void checkButtonsAtTheEdge(const std::vector<NodePtr>& shown, std::vector<std::string>& faults)
{
    for (const NodePtr& node : shown) {
        if (!dynamic_cast<const Button*>(node.get()) || isFaded(*node))
            continue;
        const Rect whole = node->worldBounds();
        Rect seen = whole;
        for (NodePtr around = node->parent(); around; around = around->parent())
            if (around->isClipping())
                seen = seen.intersection(around->worldBounds());
        if (seen.width <= Tolerance || seen.height <= Tolerance || !sticksOut(whole, DesignArea))
            continue;
        const bool reachesEdge = seen.x <= DesignArea.x + Tolerance || seen.right() >= DesignArea.right() - Tolerance ||
                                 seen.y <= DesignArea.y + Tolerance || seen.top() >= DesignArea.top() - Tolerance;
        if (reachesEdge && sticksOut(whole, seen))
            faults.push_back(fmt::format("button {} is cut by the screen's edge", node->name()));
    }
}

/// A list's arrows that tell of more rows beyond its edge lie beside the rows, not over what they say.
void checkMoreArrows(const std::vector<NodePtr>& shown, const std::vector<Text>& texts,
                     std::vector<std::string>& faults)
{
    for (const NodePtr& arrow : shown) {
        if (!arrow->name().starts_with("img_more_") || isFaded(*arrow))
            continue;
        const Rect area = arrow->worldBounds();
        for (const Text& text : texts)
            if (isWithin(*text.node, *arrow->parent()) && overlap(area, text.ink))
                faults.push_back(fmt::format("{} covers {}", arrow->name(), describe(*text.node)));
    }
}

} // namespace

void lint(Driver&, const Step&)
{
    std::vector<std::string> faults;
    const std::vector<NodePtr> shown = Stage::shownNodes();
    const std::vector<Text> texts = shownTexts(shown);
    for (auto one = texts.begin(); one != texts.end(); ++one) {
        if (isExcepted(*one->node))
            continue;
        const std::string name = describe(*one->node);
        if (one->label) {
            const float scale = one->node->worldBounds().height / std::max(1.0F, one->node->size().height);
            if (const float points = one->label->fittedSize() * scale; points < SmallestReadable - 0.01F)
                faults.push_back(fmt::format("{} is {:.1f} points", name, points));
        }
        if (const std::string cut = cutBy(*one); !cut.empty())
            faults.push_back(fmt::format("{} {}", name, cut));
        for (auto other = one + 1; other != texts.end(); ++other)
            if (!isExcepted(*other->node) && overlaps(*one, *other, shown))
                faults.push_back(fmt::format("{} overlaps {}", name, describe(*other->node)));
    }
    checkGuide(shown, texts, faults);
    checkCaptions(shown, faults);
    checkMoreArrows(shown, texts, faults);
    checkButtonsAtTheEdge(shown, faults);
    if (!faults.empty())
        throw Failure(
            fmt::format("{} things cannot be read well:\n    {}", faults.size(), fmt::join(faults, "\n    ")));
}

} // namespace qen::drive::steps
