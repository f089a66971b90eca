/*
 * Small building blocks that screens attach to nodes they already have. Several work by adding a
 * child that does the job for as long as its parent lives: one bobs an arrow, one shows or hides
 * it by the scroll offset, one waits for taps outside an area. The rest set up buttons, badges and
 * texts directly, and a TabRow links a row of buttons to one callback.
 */
#include "common_widget/ScreenHelpers.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace qen {
namespace {

/// A child that keeps its parent bobbing, and remembers how far from rest it has it.
class Bobber : public Node {
public:
    static constexpr int Tag = -101;

    void start(float rise)
    {
        constexpr float RiseTime = 0.3F;
        constexpr float FallTime = 0.6F;
        // Puts the arrow back to rest before a new swing. Without it a restart in mid-swing would
        // jump when the first step is drawn.
        lift(0, 0);
        const auto swing = [this, rise](float seconds, float from, float to) {
            return tween(seconds, [=, this](Node&) {
                return [=, this](float progress) { lift(std::lerp(from, to, progress), rise); };
            });
        };
        runAction(forever(sequence(swing(RiseTime, 0, 1), swing(FallTime, 1, 0))), "bob");
    }

private:
    // Share 0 is at rest and 1 is fully raised. With rest at 50 and a rise of 4, a share of 0.5
    // gives y 52 and a scale of 1.05.
    void lift(float share, float rise)
    {
        constexpr float Growth = 0.1F;
        const NodePtr arrow = parent();
        // A screen that has placed the arrow anew has given it a new resting place.
        if (arrow->position().y != m_y)
            m_restY = arrow->position().y;
        m_y = m_restY + share * rise;
        arrow->setY(m_y);
        arrow->setScale(1 + share * Growth);
    }

    float m_restY = 0;
    float m_y = 0;
};

/// Shows while the list has more beyond its edge. A vertical list holds its arrows; a horizontal one has them beside
/// it, out of the way of its cells.
class MoreArrow : public Sprite {
public:
    enum class Edge { Above, Below, Left, Right };

    MoreArrow(Edge edge, std::weak_ptr<ScrollPane> list)
        : Sprite(pictureOf(edge)), m_edge(edge), m_list(std::move(list))
    {
        constexpr std::array Names{"img_more_above", "img_more_below", "img_more_left", "img_more_right"};
        // The names here and the pictures below are looked up by the enum's value, so their order
        // must match that of Edge.
        setName(Names.at(static_cast<std::size_t>(edge)));
    }

    void onEnter() override
    {
        scheduleUpdate();
        // Sets the visibility at once, so the arrow is right before the first scheduled update.
        update(0);
    }

    void update(float /*dt*/) override
    {
        constexpr float Slack = 8;
        const auto list = m_list.lock();
        if (!list)
            return setVisible(false);
        const Vec2 offset = list->contentOffset();
        const Vec2 start = list->startOffset();
        const Vec2 end = list->endOffset();
        switch (m_edge) {
        // The two axes run in opposite directions: offset.y grows towards the end of the list,
        // while offset.x falls. From a start of 0, an offset.x of -30 has 30 points hidden on the
        // left and shows that arrow; -5 is within the slack and does not.
        case Edge::Above: return setVisible(offset.y - start.y > Slack);
        case Edge::Below: return setVisible(end.y - offset.y > Slack);
        case Edge::Left: return setVisible(start.x - offset.x > Slack);
        case Edge::Right: return setVisible(offset.x - end.x > Slack);
        }
    }

private:
    static std::string pictureOf(Edge edge)
    {
        constexpr std::array Pictures{"ui/arrow_up.png", "ui/arrow_down.png", "ui/arrow_left.png",
                                      "ui/arrow_right.png"};
        return Pictures.at(static_cast<std::size_t>(edge));
    }

    Edge m_edge;
    // Weak, because a vertical list owns its arrows and a strong pointer back would keep both
    // alive.
    std::weak_ptr<ScrollPane> m_list;
};

// Sits as a child in the area it watches and measures its parent's bounds at each touch, so it
// follows an area that moves or changes size.
class OutsideTapWatch : public Node {
public:
    OutsideTapWatch(std::function<void()> close, float inset) : m_close(std::move(close)), m_inset(inset) {}

    void init() override
    {
        setTouchMode(TouchMode::Sharing);
        setTouchEnabled(true);
    }

    bool onTouchBegan(const Touch& touch) override
    {
        const Rect area = parent()->worldBounds();
        // The inset narrows the area on the left and right only: 400 points with an inset of 20
        // leave the middle 360.
        const Rect inside{area.x + m_inset, area.y, area.width - 2 * m_inset, area.height};
        return !inside.contains(touch.position) && !isWantedByOthers(touch.position);
    }

    void onTouchEnded(const Touch&) override
    {
        const auto alive = lineageOf(*this);
        // Reports one tap per stay on the screen; onEnter arms it again.
        if (!std::exchange(m_closed, true))
            m_close();
    }

protected:
    void onEnter() override { m_closed = false; }

private:
    /// By anyone before the pop-up around it, which takes every touch that is left.
    bool isWantedByOthers(Vec2 point)
    {
        const auto takers = TouchDispatcher::getInstance().takersAt(point);
        const auto isPopUp = [&](const NodePtr& node) {
            // If the first taker is an ancestor of this watch, nobody ahead of the pop-up wants
            // the touch. Layouts do not count as the pop-up, so one that comes first keeps its
            // touch.
            return node == takers.front() && !dynamic_cast<Layout*>(&*node);
        };
        // The emptiness test has to come first, since isPopUp reads the front element.
        return !takers.empty() && std::ranges::none_of(lineageOf(*this), isPopUp);
    }

    std::function<void()> m_close;
    float m_inset;
    bool m_closed = false;
};

} // namespace

// Rows of higher rank take longer, which makes a list arrive one after another. Rank 3 slides for
// 0.3 seconds and rebounds for 0.15 each way; the moves cancel the initial shift, so the row ends
// where it was. Rank 0 stays put.
void slideIn(Node& row, int rank, float distance)
{
    constexpr float SlideTime = 0.1F;
    constexpr float ReboundTime = 0.05F;
    constexpr float Rebound = 10;
    if (rank <= 0)
        return;
    const auto slowness = static_cast<float>(rank);
    row.setX(row.position().x + distance);
    row.runAction(sequence(moveBy(slowness * SlideTime, {-distance, 0}), moveBy(slowness * ReboundTime, {Rebound, 0}),
                           moveBy(slowness * ReboundTime, {-Rebound, 0})));
}

void showAllowed(Button& button, const std::string& title, const std::string& reason)
{
    button.setBright(reason.empty());
    button.setTitle(reason.empty() ? title : reason);
}

void showAllowed(const std::vector<Choice>& choices, Label& reasons, Node* usual)
{
    std::vector<std::string> said;
    for (const Choice& choice : choices) {
        choice.button.setBright(choice.reason.empty());
        choice.button.setTitle(choice.title);
        // Several choices may be barred for the same reason, which is then listed once, in order
        // of first appearance.
        if (!choice.reason.empty() && std::ranges::find(said, choice.reason) == said.end())
            said.push_back(choice.reason);
    }
    reasons.setVisible(!said.empty());
    if (usual)
        usual->setVisible(said.empty());
    reasons.setText(fmt::format("{}", fmt::join(said, "  ·  ")));
}

void bob(Node& arrow, float rise)
{
    // One Bobber per arrow is reused, because it knows the resting height. The cast below relies
    // on no other child having this tag.
    if (!arrow.childByTag(Bobber::Tag))
        arrow.addChild(make<Bobber>(), 0, Bobber::Tag);
    static_cast<Bobber&>(*arrow.childByTag(Bobber::Tag)).start(rise);
}

void lightWhilePressed(ImageWidget& picture, const Widget& row)
{
    constexpr auto Key = "lit";
    constexpr auto Plain = "all_ui_layout_res/share_ui_ctn_point_big_zc.png";
    constexpr auto Lit = "all_ui_layout_res/share_ui_ctn_point_big_ax.png";
    picture.setPicture(Plain);
    // A picture that gets a new row must lose the watch on its old one, or two watches would set
    // it in turn.
    picture.unschedule(Key);
    picture.scheduleEveryFrame(Key, [&picture, weakRow = std::weak_ptr(share(row)), lit = false](float) mutable {
        const auto shown = weakRow.lock();
        // The picture is touched only when the state changes. A row that no longer exists counts
        // as not pressed, so the light goes out.
        if (const bool pressed = shown && shown->isPressed(); pressed != std::exchange(lit, pressed))
            picture.setPicture(pressed ? Lit : Plain);
    });
}

void addMoreArrows(ScrollPane& list)
{
    using Edge = MoreArrow::Edge;
    constexpr float Margin = 18;
    const auto pane = std::static_pointer_cast<ScrollPane>(list.shared_from_this());
    if (list.direction() == ScrollDirection::Horizontal) {
        // Beside the ends of the strip, which its parent leaves room for.
        const Rect area = list.bounds();
        for (const Edge edge : {Edge::Left, Edge::Right}) {
            // These arrows belong to the parent, so the list must already have been added to one.
            const auto arrow = list.parent()->add<MoreArrow>(edge, pane);
            const float half = arrow->size().width / 2;
            // The arrow's inner edge touches the strip: for a strip from 40 to 600 and an arrow 30
            // wide, the centres are 25 and 615.
            arrow->setPosition(edge == Edge::Left ? area.x - half : area.right() + half, area.center().y);
        }
        return;
    }
    // In the corner, beside the rows' texts, which start at the left and seldom reach across.
    for (const Edge edge : {Edge::Above, Edge::Below}) {
        const auto arrow = list.add<MoreArrow>(edge, pane);
        const float inset = Margin + arrow->size().width / 2;
        const bool below = edge == Edge::Below;
        arrow->setPosition(list.size().width - inset, below ? Margin : list.size().height - Margin);
        // After placing, since the Bobber takes the current height as rest. The signs make each
        // arrow swing towards its own edge.
        bob(*arrow, below ? -4 : 4);
    }
}

void addHaveNeedBadge(Node& icon, int have, int need)
{
    constexpr int BadgeTag = -102;
    constexpr int BadgeZOrder = 10;
    const auto badge = make<Sprite>("all_ui_layout_res/icon_frag_bg.png");
    badge->setPosition(0, -28);
    const auto figures = badge->add<DigitLabel>(have < need ? "all_ui_layout_res/icon_frag_number_r.png"
                                                            : "all_ui_layout_res/icon_frag_number.png",
                                                fmt::format("{}/{}", have, need));
    figures->setPosition(badge->size().center());
    // Shrinks but never enlarges: figures 80 wide on a badge of 60 get 0.75. The lower bound of 1
    // avoids a division by zero.
    figures->setScale(std::min(badge->size().width / std::max(figures->size().width, 1.0F), 1.0F));

    icon.removeChildByTag(BadgeTag);
    icon.addChild(badge, BadgeZOrder, BadgeTag);
    // Overwrites the icon's own tag with the needed number, so the icon can no longer be found by
    // an earlier tag.
    icon.setTag(need);
}

std::string countdownText(std::int64_t seconds, std::string_view separator)
{
    const std::int64_t left = std::max<std::int64_t>(seconds, 0);
    // 3725 seconds give 1, 02 and 05. Hours are not cut at a day, so 90000 seconds start with 25,
    // and negative times show as zero.
    return fmt::format("{1}{0}{2:02}{0}{3:02}", separator, left / 3600, left % 3600 / 60, left % 60);
}

void closeOnOutsideTap(Node& area, std::function<void()> close, float inset)
{
    area.add<OutsideTapWatch>(std::move(close), inset);
}

TabRow::TabRow(Widget& ui, const std::vector<std::string>& buttons, std::function<void(int tab)> onChosen)
    : m_onChosen(std::move(onChosen))
{
    // Must be complete before the loop below, because each button's handler takes a copy of the
    // row as it is then. The pointers are weak, so these copies do not make the buttons keep
    // themselves alive.
    for (const std::string& name : buttons)
        m_buttons.push_back(share(ui.button(name)));
    for (int tab = 0; tab < std::ssize(buttons); ++tab)
        ui.button(buttons[tab]).onTap([row = *this, tab] { row.choose(tab); });
}

void TabRow::choose(int tab) const
{
    show(tab);
    // The callback is copied because it may remove the buttons, and with them the handler that
    // holds this row.
    if (const auto onChosen = m_onChosen)
        onChosen(tab);
}

void TabRow::show(int tab) const
{
    for (int other = 0; other < std::ssize(m_buttons); ++other)
        if (const auto button = m_buttons[other].lock())
            button->setActive(other != tab);
}

} // namespace qen
