/*
 * Draws the guide's speech box and the framed highlight with its bobbing arrows. updateAllInfo
 * sets both up for a step, after which update checks in each frame whether the speaker hides a
 * text of the scene, until she has been moved once. The arrows' places, their reach and the
 * rectangle given to callers are all worked out from the stored highlight, so that has to be set
 * before the arrows are placed.
 */
#include "hub/guide/GuideView.h"

#include "common_widget/DialogueBox.h"
#include "engine/io/Format.h"
#include "engine/scene/DigitLabel.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace qen {
namespace {

constexpr const char* FairyPicture = "ui_layout_newguide/guide_img_sprite.png";

constexpr float BoardMargin = 38;
constexpr float BobTime = 0.3F;
constexpr float BobScale = 1.1F;
const Vec2 ArrowGap{12.5F, 15};

struct ArrowPlace {
    Vec2 outwards;
    float rotation;
};
// In the order of m_arrows and of arrowReaches: left, right, above, below. The picture is used
// unturned above the highlight.
const std::array<ArrowPlace, 4> ArrowPlaces{{{{-1, 0}, 270}, {{1, 0}, 90}, {{0, 1}, 0}, {{0, -1}, 180}}};

Rect unite(const Rect& one, const Rect& other)
{
    const float x = std::min(one.x, other.x);
    const float y = std::min(one.y, other.y);
    return {x, y, std::max(one.right(), other.right()) - x, std::max(one.top(), other.top()) - y};
}

// The whole rectangle has to fit; touching the edge still counts as inside.
bool isOnScreen(const Rect& area)
{
    return area.x >= DesignArea.x && area.y >= DesignArea.y && area.right() <= DesignArea.right() &&
           area.top() <= DesignArea.top();
}

} // namespace

void GuideView::init()
{
    setName("NewbieGuide");
    // Parent of the frame and the arrows, so that one call shows or hides them together.
    m_pointer = add<Node>();
    for (auto& arrow : m_arrows) {
        arrow = m_pointer->add<Sprite>("ui_layout_newguide/guide_img_arrow.png");
        // The tip touches the frame, so that the arrow reaches as little as it can over what lies around.
        arrow->setAnchor({0.5F, 0.4F});
    }
    m_board = m_pointer->add<Sprite>("ui_layout_newguide/guide_img_highLightBoarder1.png");
    m_board->setName("guide_highlight");
    m_dialogue = add<DialogueBox>();
    m_dialogue->setName("guide_dialogue");
    scheduleUpdate();
}

void GuideView::updateAllInfo(const GuideSteps& step, const std::string& nickname)
{
    using Kind = GuideSteps::Kind;
    // A comment shows its box even without text, the other kinds only with one, and a hidden step
    // never.
    m_dialogue->setVisible(step.kind == Kind::Comment || (step.kind != Kind::Hidden && !step.text.empty()));
    m_dialogue->setPosition(step.dialoguePosition);
    // Kept because keepFairyOffTexts says the same line again from another corner.
    m_line = formatText(step.text, nickname);
    m_fairyPlaced = false;
    m_dialogue->say(m_line, DialogueBox::Side::Right, FairyPicture);
    // A step that waits for its highlight does not end on a tap just anywhere, so the sign is left
    // out.
    m_dialogue->show("img_more", step.kind != Kind::TapHighlight);

    m_pointer->setVisible(step.hasHighlight());
    showClickBoard(step.highlight);
}

void GuideView::update(float /*dt*/)
{
    // The scene may still be filling its lists when the step begins.
    if (!m_fairyPlaced && m_dialogue->isShown())
        keepFairyOffTexts();
}

void GuideView::keepFairyOffTexts()
{
    // Leaves the flag unset, so a text that appears under her in a later frame still moves her.
    if (!coversText(m_dialogue->node("ui_img_right").worldBounds()))
        return;
    m_fairyPlaced = true;
    // The left picture has to be up before the next check can measure it.
    m_dialogue->say(m_line, DialogueBox::Side::Left, FairyPicture);
    // Where both corners would, the box speaks for Quaver alone.
    if (coversText(m_dialogue->node("ui_img_left").worldBounds()))
        m_dialogue->say(m_line, DialogueBox::Side::Right, "");
}

// Walks the running scene from its root. A hidden node rules out its whole branch, and the guide
// skips itself, or its own line would count as a covered text.
bool GuideView::coversText(const Rect& area) const
{
    // An overlap must exceed this in both directions: 40 by 1 points is let pass.
    constexpr float Slight = 1.5F;
    // A std::function rather than auto, because the lambda calls itself by name.
    const std::function<bool(const Node&)> covers = [&](const Node& node) {
        if (!node.isVisible() || &node == this)
            return false;
        const bool isText = dynamic_cast<const Label*>(&node) || dynamic_cast<const DigitLabel*>(&node);
        if (isText && !node.shownText().empty() && node.opacity() > 0) {
            const Rect common = node.worldBounds().intersection(area);
            if (common.width > Slight && common.height > Slight)
                return true;
        }
        return std::ranges::any_of(node.children(), [&](const NodePtr& child) { return covers(*child); });
    };
    const auto& scene = Director::getInstance().runningScene();
    return scene && covers(*scene);
}

void GuideView::showClickBoard(const Rect& area)
{
    m_highlight = area;
    m_board->setPosition(area.center());
    // The fraction is cut before the margin is added: a width of 120.7 gives 158.
    m_board->setSize({std::trunc(area.width) + BoardMargin, std::trunc(area.height) + BoardMargin});
    setArrowsAction();
}

Vec2 GuideView::restingPlace(std::size_t arrow) const
{
    const Vec2 outwards = ArrowPlaces[arrow].outwards;
    // From the centre out to the edge, then on by the gap. For the right arrow of a highlight 100
    // wide that is 50 + 12.5 points; its height does not matter, as outwards has no y part there.
    return m_highlight.center() + outwards * m_highlight.size().center() + outwards * ArrowGap;
}

Rect GuideView::highlightOnScreen() const
{
    if (!m_pointer->isShown())
        return {};
    return transformed(m_pointer->worldTransform(), m_highlight);
}

Rect GuideView::reachOf(std::size_t i) const
{
    // The arrow grows about its anchor, so its rectangle at rest and at the far end of its bob follow from the one
    // that it has now.
    const Sprite& arrow = *m_arrows[i];
    const Rect now = arrow.bounds();
    const Vec2 at = arrow.position();
    const float scale = arrow.scaleX();
    // Scales the corner's offset from the arrow's position and puts it at the new place. At a
    // present scale of 1, growing to 1.1 turns an offset of -20 into -22.
    const auto placed = [&](Vec2 place, float grown) {
        const float factor = grown / scale;
        return Rect{place.x + (now.x - at.x) * factor, place.y + (now.y - at.y) * factor, now.width * factor,
                    now.height * factor};
    };
    const Vec2 rest = restingPlace(i);
    // Place and scale change together on the way, so each edge lies furthest out at one end of the
    // bob, and the two ends are enough to cover all between.
    return unite(placed(rest, 1), placed(rest + ArrowPlaces[i].outwards * ArrowGap, BobScale));
}

std::array<Rect, 4> GuideView::arrowReaches() const
{
    std::array<Rect, 4> reaches;
    for (std::size_t i = 0; i < m_arrows.size(); ++i)
        if (m_arrows[i]->isVisible())
            reaches[i] = transformed(m_pointer->worldTransform(), reachOf(i));
    return reaches;
}

void GuideView::setArrowsAction()
{
    for (std::size_t i = 0; i < m_arrows.size(); ++i) {
        const auto& [outwards, rotation] = ArrowPlaces[i];
        const Vec2 bob = outwards * ArrowGap;
        Sprite& arrow = *m_arrows[i];
        // The bob moves by relative steps, so one left running would carry the arrow away from the
        // place set next.
        arrow.stopAction("bob");
        // Place, rotation and scale are set before reachOf is asked, because it works from the
        // arrow's present bounds.
        arrow.setPosition(restingPlace(i));
        arrow.setRotation(rotation);
        arrow.setScale(1);
        // A control at the screen's edge is pointed at from the other sides, not by an arrow cut in half.
        arrow.setVisible(isOnScreen(reachOf(i)));
        // Out and back by the same offset, so each round of 0.6 seconds ends where it began.
        arrow.runAction(forever(sequence(spawn(moveBy(BobTime, bob), scaleTo(BobTime, BobScale)),
                                         spawn(moveBy(BobTime, -bob), scaleTo(BobTime, 1)))),
                        "bob");
    }
}

} // namespace qen
