#include "tools/drive/Monkey.h"

#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Keyboard.h"
#include "tools/drive/LanePlayer.h"
#include "tools/drive/Stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace qen::drive {
namespace {

/// After so many moves a screen, or a round of screens that does not pass home, counts as having no way out.
constexpr int MostMovesInPlace = 600;
constexpr int MostMovesFromHome = 5000;

constexpr std::array Words{"Aria", "100001", "%s%n[#", "a&id=1", "音符", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

/// The same for a widget on every showing, and for its twins in the other rows of a list.
std::string pathOf(const NodePtr& widget)
{
    std::string path;
    for (NodePtr node = widget; node; node = Stage::isScreen(node) ? nullptr : node->parent())
        path += node->name() + "/";
    return path;
}

} // namespace

void Monkey::play(int moves)
{
    for (int left = moves; left > 0; --left)
        move();
}

void Monkey::findWayHome()
{
    while (!Stage::has("HomeLayer"))
        move();
}

std::vector<std::string> Monkey::screensMissed() const
{
    std::vector<std::string> names = Stage::screenNames();
    std::erase_if(names, [this](const std::string& name) { return m_screensSeen.contains(name); });
    return names;
}

void Monkey::move()
{
    if (runningBattle() && !scenes().hasPopup() && !Stage::has("SystemDialogLayer"))
        moveInBattle();
    else
        moveInMenus();
    if (below(200) == 0)
        interrupt();
    // Drawing has faults of its own, but takes too long to be done every frame.
    if (perCent(10))
        Director::getInstance().record();
    lookAround();
}

void Monkey::moveInBattle()
{
    constexpr int WorstTimingMs = 120;
    // The tutorial battle plays itself, and waits for taps in between.
    if (perCent(10) && !Stage::has("GameGuideScene"))
        run(fmt::format("play {}", below(WorstTimingMs) - below(WorstTimingMs)));
    else if (perCent(30))
        run(fmt::format("wait {}", below(5)));
    else
        run("tap " + (perCent(30) ? onALiveWidget() : anywhere()));
}

void Monkey::moveInMenus()
{
    if (Keyboard::getInstance().isOpen() && perCent(50))
        return run(perCent(70) ? fmt::format("type {}", Words.at(below(Words.size()))) : "erase 40");
    if (perCent(10))
        return run(fmt::format("wait {}", below(20) / 10.0));
    if (perCent(3))
        return tapWithTwoFingers();

    const bool drags = perCent(10);
    const std::string point = perCent(10) ? anywhere() : onALiveWidget();
    run(drags ? fmt::format("drag {} {}", point, anywhere()) : "tap " + point);
    // Half of the time it is patient enough for what the tap has set sliding in.
    if (perCent(50))
        run("wait 0.3");
}

void Monkey::interrupt()
{
    run("background");
    run(fmt::format("clock +{}", perCent(50) ? 0 : below(30)));
    run("foreground");
}

void Monkey::tapWithTwoFingers()
{
    const std::array points{onALiveWidget(), onALiveWidget()};
    for (const std::string& step : {"down 1 " + points[0], "down 2 " + points[1]})
        run(step);
    for (const char* step : {"up 1", "up 2", "wait 0.05"})
        run(step);
}

void Monkey::run(const std::string& step)
{
    Log::info("monkey: {}", step);
    m_driver.run(step);
}

void Monkey::lookAround()
{
    std::string place = fmt::format("guide {} and {}:", guide().stepId(), guide().stepIdEx());
    for (const NodePtr& node : Stage::shownNodes()) {
        if (Stage::isScreen(node)) {
            m_screensSeen.insert(node->name());
            place += " " + node->name();
        }
    }
    m_movesInPlace = place == m_place ? m_movesInPlace + 1 : 0;
    m_movesFromHome = place.find(" HomeLayer") == std::string::npos ? m_movesFromHome + 1 : 0;
    m_place = place;
    if (m_movesInPlace > MostMovesInPlace || m_movesFromHome > MostMovesFromHome)
        throw Failure(fmt::format("there seems to be no way out of {}", place));
}

int Monkey::below(std::size_t limit)
{
    return static_cast<int>(m_driver.random()() % limit);
}

std::string Monkey::anywhere(const Rect& area)
{
    constexpr int Places = 1000;
    const Vec2 place{below(Places), below(Places)};
    const Vec2 point = area.origin() + area.size().asVector() * place / static_cast<float>(Places);
    return fmt::format("{:.0f} {:.0f}", point.x, point.y);
}

std::string Monkey::onALiveWidget()
{
    std::vector<NodePtr> widgets = Stage::shownNodes();
    std::erase_if(widgets, [](const NodePtr& node) { return !node->isTouchEnabled(); });

    // Each draws a lot, from a larger range the more often it was tapped; the lowest that takes a tap wins.
    constexpr std::size_t Range = 1000;
    std::multimap<int, NodePtr> byLot;
    for (const NodePtr& widget : widgets)
        byLot.emplace(below(Range * (1 + m_timesTapped[pathOf(widget)])), widget);
    for (const auto& [lot, widget] : byLot) {
        if (Stage::takesTap(widget)) {
            ++m_timesTapped[pathOf(widget)];
            return anywhere(widget->worldBounds().intersection(DesignArea));
        }
    }
    return anywhere();
}

} // namespace qen::drive
