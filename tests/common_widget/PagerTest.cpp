/*
 * Drags, flicks and steps two kinds of carousel, a row of sliding pages and a ring of cells, and
 * checks where they come to rest and what they report. The fixtures are themselves the delegates:
 * the widgets call back into them when a page is created, refilled or reached, and the tests
 * compare the recorded indices in order. Simulated time moves through the waits and drags, so a
 * report that depends on an animation has to be waited for.
 */
#include "common_widget/pager/AxisLock.h"
#include "common_widget/pager/CircleScrollView.h"
#include "common_widget/pager/ScrollView.h"
#include "tests/support/StageTest.h"

#include <numbers>

namespace qen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Pager : public StageTest, public ScrollViewDelegate {
protected:
    template <typename T>
    std::shared_ptr<T> open(int pageCount)
    {
        m_scene->removeAllChildren();
        // Several tests open one pager after another in a loop, so the records must start empty
        // again, after the old pager has left the scene and can take no more touches.
        m_created = m_updated = m_reported = {};
        const auto pager = m_scene->add<T>(*this, pageCount);
        pager->setViewSize({640, 400}, 600);
        return pager;
    }

    void onCreateCell(int index, Node& page) override { fill(m_created, index, page); }
    void onUpdateCell(int index, Node& page) override { fill(m_updated, index, page); }
    void onScrollEnd(int index, Node& page) override
    {
        EXPECT_EQ(page.tag(), index) << "the node in the middle holds the page reported";
        m_reported.push_back(index);
        m_middle = &page;
    }

    static void fill(std::vector<int>& calls, int index, Node& page)
    {
        calls.push_back(index);
        // Six pages share three nodes, so a node is refilled for other indices. The tag says which
        // page it holds now, and onScrollEnd compares it with the index reported.
        page.setTag(index);
    }

    std::vector<int> m_created, m_updated, m_reported;
    // Not owned: the page belongs to its pager and is gone once open() has emptied the scene.
    Node* m_middle = nullptr;
};

TEST_F(Pager, StopsAtItsBoundsWithAnyNumberOfPages)
{
    for (int count = 0; count <= 6; ++count) {
        for (const bool five : {false, true}) {
            const std::shared_ptr<ScrollView> pager = five ? open<ScrollView5>(count) : open<ScrollView>(count);
            EXPECT_EQ(std::ssize(m_created), std::min(count, 3));
            pager->goToCellForIndex(9);
            EXPECT_EQ(pager->currentPage(), std::max(count - 1, 0));
            pager->goToCellForIndex(-9);
            // Targets out of range are brought to the nearest page, and each page turned on the
            // way reports once. With 4 pages, 9 becomes 3 and gives three reports, then -9 becomes
            // 0 and gives three more: 2 * (4 - 1) = 6.
            EXPECT_EQ(std::ssize(m_reported), 2 * std::max(count - 1, 0));
            drag({500, 100}, {100, 100}, 0.1F);
            EXPECT_EQ(pager->currentPage(), count > 1 ? 1 : 0);
        }
    }
}

TEST_F(Pager, AnEndlessOneWrapsBothWays)
{
    for (int count = 1; count <= 4; ++count) {
        const auto pager = open<RecircleScrollView>(count);
        pager->turnPrePage();
        EXPECT_THAT(m_reported, ElementsAre(count - 1));
        for (int turn = 0; turn < 9; ++turn)
            pager->turnNextPage();
        // The first of the nine turns goes from the last page to page 0, so the ninth ends on 8 %
        // count. With 3 pages that is page 2.
        EXPECT_EQ(m_reported.back(), 8 % count);
        wait(1);
        EXPECT_EQ(m_middle->toWorld({}), Vec2(320, 200));
        EXPECT_EQ(m_middle->scaleX(), 1);
    }
}

TEST_F(Pager, AJumpFillsPagesAndReportsNothing)
{
    open<ScrollView>(12)->goToCellForIndexWithoutAnim(2);
    EXPECT_THAT(m_updated, ElementsAre(2, 3));
    EXPECT_THAT(m_reported, IsEmpty());
}

TEST_F(Pager, TurnsOnAFlickOrPastHalfAPage)
{
    struct Case {
        float distance, seconds;
        int page;
    };
    // Half a page is 300 points here. 240 points turn it at 1200 points a second but not at 480,
    // and 310 turn it however slowly. The last case takes no time at all, and must not pass for an
    // infinitely fast flick. Staying on page 0 is reported too.
    for (const auto [distance, seconds, page] :
         {Case{240, 0.5F, 0}, {240, 0.2F, 1}, {310, 2, 1}, {100, 0.2F, 0}, {5, 0, 0}}) {
        open<ScrollView>(3);
        drag({500, 100}, {500 - distance, 100}, seconds);
        EXPECT_THAT(m_reported, ElementsAre(page)) << distance << " points in " << seconds << " s";
    }
}

TEST_F(Pager, WithAnAxisLockADragThatStartedUpwardsNeverTurnsIt)
{
    open<ScrollView>(3)->setTouchEventFunc(AxisLock());
    down({500, 100});
    move({499, 110});
    // The first move went 1 point across and 10 up, which settles the axis for this touch. The 400
    // points across that follow count for nothing, but the next touch chooses anew.
    move({100, 120});
    up({100, 120});
    drag({500, 100}, {100, 120}, 0.5F);
    EXPECT_THAT(m_reported, ElementsAre(0, 1));
}

class Ring : public StageTest, public CircleScrollViewDelegate {
protected:
    void onScrollEnd(int index, Node&) override { m_reported.push_back(index); }

    void addCells(int count)
    {
        for (int index = 0; index < count; ++index) {
            m_cells.push_back(make<Node>());
            m_cells.back()->setSize({200, 200});
            m_ring->addCell(m_cells.back());
        }
        // The ring reports the cell in front once time has passed after cells were added. That is
        // the leading 0 in the lists of reports below.
        wait(0.1F);
    }

    std::shared_ptr<CircleScrollView> m_ring = m_scene->add<CircleScrollView>(this, Size{640, 400});
    std::vector<NodePtr> m_cells;
    std::vector<int> m_reported;
};

TEST_F(Ring, WithoutCellsDoesNothing)
{
    drag({100, 100}, {300, 100}, 0.1F);
    m_ring->turnNext();
    m_ring->goToCellForIndexWithoutAnim(2);
    wait(1);
    EXPECT_THAT(m_reported, IsEmpty());
    addCells(1);
    EXPECT_THAT(m_reported, ElementsAre(0));
}

TEST_F(Ring, ShowsItsCellsInPerspective)
{
    addCells(4);
    EXPECT_EQ(m_cells[0]->position(), Vec2(320, 100));
    EXPECT_NEAR(m_cells[1]->position().x, 477.14, 0.01);
    EXPECT_NEAR(m_cells[2]->position().y, 360, 0.01);
    EXPECT_NEAR(m_cells[2]->scaleX(), 0.4, 0.001);
    // Nearer cells are drawn over farther ones: 0 in front, 3 at the side, 2 at the back.
    EXPECT_GT(m_cells[0]->zOrder(), m_cells[3]->zOrder());
    EXPECT_GT(m_cells[3]->zOrder(), m_cells[2]->zOrder());
}

TEST_F(Ring, SettlesOnTheNearestCellOrOnTheNextAfterAFlick)
{
    addCells(3);
    drag({100, 100}, {160, 100}, 1);
    wait(1);
    drag({100, 100}, {160, 100}, 0.1F);
    EXPECT_THAT(m_reported, ElementsAre(0, 0)) << "the report waits until the ring is nearly there";
    wait(1);
    // The flick to the right brought cell 2 to the front, and turnPrev leads from there to cell 0.
    m_ring->turnPrev();
    wait(1);
    EXPECT_THAT(m_reported, ElementsAre(0, 0, 2, 0));

    // A third of a turn forwards shows the cell before, so the index falls as the angle grows. 21
    // is a multiple of 3 above the largest step, which keeps the left side of % positive: 1 third
    // gives 20 % 3 = 2, and -20 thirds give 41 % 3 = 2.
    for (int thirds = -20; thirds <= 20; ++thirds)
        EXPECT_EQ(m_ring->radianToIndex(static_cast<float>(thirds * 2 * std::numbers::pi / 3)), (21 - thirds) % 3);
}

} // namespace
} // namespace qen
