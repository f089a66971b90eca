/*
 * Plays fingers on two kinds of scrolling table and checks which cells answer and where the
 * content comes to rest. The first fixture is its table's own delegate: callbacks append to a list
 * that events() hands over and empties, so each check sees only what happened since the one
 * before. The second builds lists from a small JSON layout and records taps on rows and on their
 * buttons as numbers of opposite sign. Positions in the tests follow from rows of 100 points
 * counted down from the table's top edge.
 */
#include "common_widget/IrregularButton.h"
#include "common_widget/list/ListView.h"
#include "common_widget/list/TableViewData.h"
#include "data/InfoMap.h"
#include "engine/scene/Director.h"
#include "tests/support/StageTest.h"

#include <fmt/format.h>

namespace qen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Rows of 100 points in a table of 300 by 300 at the screen's bottom-left corner.
class CustomTable : public StageTest, public CustomTableViewDelegate {
protected:
    // Four nodes serve ten rows: three rows fill the 300 points, and a fourth shows when the table
    // rests between rows. The delegate is set before the reload so that the first load is reported
    // to it.
    CustomTable()
    {
        for (int node = 0; node < 4; ++node)
            m_data.addCell(make<Node>());
        m_data.setCellSize({300, 100});
        m_data.setCellCount(10);
        m_table->m_ownerDelegate = this;
        m_table->reloadData();
    }

    void onCellTouched(CustomTableView&, TableCell& cell) override
    {
        record("touched", cell);
        // The table is taken down while it is still handling the touch that led here. The fixture
        // gives up its own pointer first, so nothing here keeps the table alive after this
        // statement.
        if (m_closesOnTouch)
            std::exchange(m_table, nullptr)->removeFromParent();
    }
    void onCellHighlighted(CustomTableView&, TableCell& cell) override { record("lit", cell); }
    void onCellUnhighlighted(CustomTableView&, TableCell& cell) override { record("unlit", cell); }
    void ActionOfTableCell(TableCell&, unsigned index, int count) override { m_actions.emplace_back(index, count); }

    void record(std::string_view what, TableCell& cell)
    {
        m_events.push_back(fmt::format("{} {}", what, cell.index()));
    }
    std::vector<std::string> events() { return std::exchange(m_events, {}); }
    // Distance from the resting place at the first row: with row 4 at the top it is 400.
    float scrolled() const { return m_table->contentOffset().y - m_table->startOffset().y; }

    // Has to stay above m_table, whose initialiser uses it.
    TableViewData m_data;
    // Without scrolling, row 0 covers y from 200 to 300, row 1 from 100 to 200 and row 2 from 0 to
    // 100.
    std::shared_ptr<CustomTableView> m_table = m_scene->add<CustomTableView>(m_data, Size{300, 300});
    std::vector<std::string> m_events;
    std::vector<std::pair<unsigned, int>> m_actions;
    bool m_closesOnTouch = false;
};

TEST_F(CustomTable, ADragStartsAfterFourteenPointsAndFollowsAtHalfSpeed)
{
    down({50, 150});
    // 13 points keep the cell lit and 16 put it out. The content doesn't jump to catch up: it
    // follows from 166 on, so the 40 points to 206 move it by 20. Returning to the start doesn't
    // make the gesture a touch again.
    move({50, 163});
    EXPECT_THAT(events(), ElementsAre("lit 1"));
    move({50, 166});
    EXPECT_THAT(events(), ElementsAre("unlit 1"));
    EXPECT_EQ(scrolled(), 0);
    EXPECT_FALSE(m_table->m_touchMovedFar);
    move({50, 206});
    EXPECT_EQ(scrolled(), 20);
    move({50, 150});
    up({50, 150});
    EXPECT_TRUE(m_table->m_touchMovedFar);
    EXPECT_THAT(events(), IsEmpty());
}

TEST_F(CustomTable, ADragStartsAfterTheSameFractionOfAnInchOnEveryScreen)
{
    struct Screen {
        float dotsPerInch;
        Size pixels;
        /// Twice 7/160 of an inch, in points, since the table follows at half speed.
        float travel;
    };
    // The director outlives the test, so its screen is put back however the test ends; otherwise
    // later tests would measure drags on the last screen of this list.
    const struct Restore {
        ~Restore()
        {
            Director::getInstance().setFrameSize(DesignSize);
            Director::getInstance().setDotsPerInch(View::UsualDotsPerInch);
        }
    } restore;
    // At 320 dots per inch the distance is 28 pixels. That is 28 points on a screen 640 wide, but
    // 14 on one of 1280, where a point takes two pixels. A density of 0 has to behave like the
    // usual one.
    for (const Screen& screen : {Screen{160, {640, 960}, 14}, Screen{320, {640, 960}, 28},
                                 Screen{320, {1280, 1920}, 14}, Screen{0, {640, 960}, 14}}) {
        SCOPED_TRACE(screen.dotsPerInch);
        Director::getInstance().setFrameSize(screen.pixels);
        Director::getInstance().setDotsPerInch(screen.dotsPerInch);
        down({50, 150});
        move({50, 150 + screen.travel - 1});
        EXPECT_THAT(events(), ElementsAre("lit 1"));
        move({50, 150 + screen.travel + 1});
        EXPECT_THAT(events(), ElementsAre("unlit 1"));
        up({50, 150 + screen.travel + 1});
        EXPECT_EQ(scrolled(), 0);
    }
}

TEST_F(CustomTable, ACellIsTouchedOnlyByOneFingerThatLiftsInsideTheTable)
{
    tap({50, 250});
    EXPECT_THAT(events(), ElementsAre("lit 0", "unlit 0", "touched 0"));
    // The finger moves 10 points, too few for a drag, so it is only the lift beyond the edge at
    // 300 that denies the touch.
    drag({295, 250}, {305, 250});
    EXPECT_THAT(events(), ElementsAre("lit 0", "unlit 0"));

    // The second finger lights nothing, and its arrival also costs the first finger its touch.
    down({50, 50}, 1);
    down({50, 150}, 2);
    up({50, 50}, 1);
    up({50, 150}, 2);
    EXPECT_THAT(events(), ElementsAre("lit 2", "unlit 2"));
}

TEST_F(CustomTable, ARowReloadedUnderTheFingerIsNotTouched)
{
    down({50, 250});
    m_table->reloadDataRightHere();
    up({50, 250});
    EXPECT_THAT(events(), ElementsAre("lit 0", "unlit 0"));
}

TEST_F(CustomTable, ItsOwnerMayCloseItFromATouch)
{
    m_closesOnTouch = true;
    // Once onCellTouched has let go of the fixture's pointer, this one can tell whether anything
    // else still holds the table.
    const std::weak_ptr<Node> table = m_table;
    tap({50, 250});
    EXPECT_TRUE(table.expired());
}

TEST_F(CustomTable, OnlyAFullReloadRunsTheCellsActionAndLosesThePlace)
{
    // These come from the constructor's reload, one for each visible row. Taking them out lets the
    // last check show that no later call added more.
    EXPECT_THAT(std::exchange(m_actions, {}), ElementsAre(std::pair(0U, 3), std::pair(1U, 3), std::pair(2U, 3)));
    m_table->scrollToCell(4);
    m_data.setCellCount(20);
    // With true, the place reached stays at 4 * 100 although the number of rows has doubled. With
    // false, the given offset counts from the start: at 150 the view spans 150 to 450, which
    // touches rows 1 to 4, hence four cells.
    m_table->reloadDataRightHere({0, 0}, true);
    EXPECT_EQ(scrolled(), 400);
    m_table->reloadDataRightHere({0, 150}, false);
    EXPECT_EQ(scrolled(), 150);
    EXPECT_EQ(m_table->cellsInUse().size(), 4U) << "the pool's four nodes are enough";

    m_data.setCellCount(0);
    m_table->reloadData();
    EXPECT_THAT(m_actions, IsEmpty());
}

TEST_F(CustomTable, AGuardedButtonIsTappedOnlyInsideItAndNeverBlocksItsDrag)
{
    int clicks = 0;
    const auto button = m_scene->add<IrregularButton>("ui/solid.png");
    button->enableCheckAlpha(false);
    button->setSize({100, 400});
    button->setPosition(50, 200);
    button->m_tableGuard = m_table;
    button->addBtnEvent([&](IrregularButton&) { ++clicks; });

    // The button reaches up to y = 400 and its guard only to 300. The tap at 350 is therefore
    // refused, the one at 250 counts, and the drag scrolls without a click, whichever sign the
    // priority has.
    for (const int priority : {1, -1}) {
        button->setIBTouchPriority(priority);
        m_table->reloadData();
        clicks = 0;
        tap({50, 350});
        tap({50, 250});
        drag({50, 50}, {50, 250}, 0.2F);
        EXPECT_EQ(clicks, 1);
        EXPECT_GT(scrolled(), 50);
    }
}

class List : public StageTest {
protected:
    List() { InfoMap::getInstance().addOne("list_empty,Nothing"); }

    // A row reports its index and its button the negated index. Item 0 would look the same both
    // ways, so the tests tap other items.
    std::shared_ptr<ListView> add(ListOptions options)
    {
        options.panel = "panel";
        options.row = "row";
        options.fill = [this](Widget& row, int index) {
            row.onTap("get", [this, index] { m_taps.push_back(-index); });
        };
        options.tap = [this](int index) { m_taps.push_back(index); };
        return addList(*m_ui, std::move(options));
    }

    std::shared_ptr<Layout> m_ui = stage(R"({"children": [{"name": "panel", "rect": [0, 0, 500, 300]},
        {"name": "row", "size": [100, 100], "children": [{"is": "button", "name": "get", "rect": [0, 0, 20, 20]}]}]})",
                                         -5);
    std::vector<int> m_taps;
};

TEST_F(List, AGridReportsTheItemUnderTheFingerOrItsButton)
{
    const auto grid = add({.columns = GridColumns});
    grid->reload(42);
    // The fling and the wait after it must leave no tap behind, and the list has come to rest
    // before it is sent to an item.
    drag({250, 20}, {250, 280}, 0.1F);
    wait(5);
    grid->scrollToItem(41);
    // Five columns put items 40 and 41 in the last row, at the bottom. The first point hits 41,
    // the second its button, the third the empty place after it, which reports nothing, and the
    // fourth the last column one row up, 35 + 4 = 39.
    for (const Vec2 point : {Vec2(150, 50), Vec2(110, 10), Vec2(250, 50), Vec2(450, 150)})
        tap(point);
    EXPECT_THAT(m_taps, ElementsAre(41, -41, 39));
}

TEST_F(List, RefreshKeepsThePlaceAsFarAsTheRowsReachAndAnEmptyListSaysSo)
{
    const auto list = add({});
    EXPECT_FALSE(m_ui->node("lbl_empty").isShown());
    list->reload(20);
    list->scrollToItem(10);
    // Item 10 stays on top while there are enough rows. With five rows, of which three fit, the
    // list can scroll no further than item 2.
    list->refresh(30);
    tap({250, 250});
    list->refresh(5);
    tap({250, 250});
    EXPECT_THAT(m_taps, ElementsAre(10, 2));

    list->refresh(0);
    EXPECT_TRUE(m_ui->node("lbl_empty").isShown());
    EXPECT_EQ(m_ui->label("lbl_empty").text(), "Nothing");
}

TEST_F(List, RowsSlideIntoTheirPlacesAlsoWhenReloadedHalfway)
{
    const auto list = add({.slideIn = RowSlideDistance});
    list->reload(3);
    wait(0.1F);
    list->reload(3);
    // The second reload starts the slide over, so the last row is back at its full distance
    // instead of going on from where it was.
    EXPECT_EQ(list->cellsInUse().at(2)->position().x, RowSlideDistance);
    wait(1);
    for (const auto& [index, cell] : list->cellsInUse())
        EXPECT_NEAR(cell->position().x, 0, 0.01);
}

TEST_F(List, RowsArriveTopFirstOrBottomFirst)
{
    constexpr float Arrived = 5;
    for (const bool lastArrivesFirst : {false, true}) {
        SCOPED_TRACE(lastArrivesFirst);
        const auto list = add({.slideIn = RowSlideDistance, .lastArrivesFirst = lastArrivesFirst});
        list->reload(3);
        // Early enough that the rows still differ: the first to arrive is almost in place, while
        // the last has more than half its way to go.
        wait(0.1F);
        const float top = list->cellsInUse().at(0)->position().x;
        const float bottom = list->cellsInUse().at(2)->position().x;
        EXPECT_LT(lastArrivesFirst ? bottom : top, Arrived);
        EXPECT_GT(lastArrivesFirst ? top : bottom, RowSlideDistance / 2);
        list->removeFromParent();
    }
}

} // namespace
} // namespace qen
