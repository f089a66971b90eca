/*
 * Drives a TableView with a fixture that is also its data source, and checks which rows are in
 * view and where the content comes to rest. The table asks the fixture for cells, which takes a
 * used one from dequeueCell if it can and counts those it has to make.
 */
#include "engine/ui/TableView.h"
#include "tests/support/StageTest.h"

namespace qen {
namespace {

using testing::ElementsAre;

class Table : public StageTest, public TableDataSource {
protected:
    int cellCount(TableView&) override { return m_count; }
    Size cellSize(TableView&, int index) override { return index == 0 ? Size{150, 150} : Size{100, 100}; }
    TableCellPtr cellAt(TableView& table, int index) override
    {
        if (m_onFill)
            m_onFill(index);
        TableCellPtr cell = table.dequeueCell();
        m_cellsMade += cell ? 0 : 1;
        return cell ? cell : make<TableCell>();
    }

    std::vector<int> inView() const
    {
        std::vector<int> indices;
        for (const auto& [index, cell] : m_table->cellsInUse())
            indices.push_back(index);
        // A cell that has left the view must have left the container too.
        EXPECT_EQ(m_table->container().children().size(), indices.size());
        return indices;
    }

    int m_count = 1000;
    int m_cellsMade = 0;
    std::function<void(int)> m_onFill;
    std::shared_ptr<TableView> m_table = m_scene->add<TableView>(*this, Size{300, 300});
};

TEST_F(Table, ScrollsThroughAThousandRowsWithAHandfulOfCells)
{
    m_table->reloadData();
    EXPECT_THAT(inView(), ElementsAre(0, 1, 2));
    // Row 0 takes y from 300 down to 150 and row 1 the next 100, so 140 is in row 1.
    EXPECT_EQ(m_table->cellUnder({10, 140})->index(), 1);
    for (float y = m_table->startOffset().y; y < 0; y += 37)
        m_table->setContentOffset({0, y});
    m_table->scrollToCell(999);
    EXPECT_THAT(inView(), ElementsAre(997, 998, 999));
    // A view of 300 can touch four rows of 100 at once.
    EXPECT_EQ(m_cellsMade, 4);
}

TEST_F(Table, FillsSideways)
{
    m_table = m_scene->add<TableView>(*this, Size{300, 300}, ScrollDirection::Horizontal);
    m_table->reloadData();
    EXPECT_EQ(m_table->cellUnder({260, 10})->index(), 2);
}

TEST_F(Table, GlidesAfterAFlickButNotAfterAPause)
{
    m_table->reloadData();
    drag({50, 20}, {50, 280}, 0.2F);
    const float released = m_table->contentOffset().y;
    wait(3);
    EXPECT_GT(m_table->contentOffset().y, released + 200);

    down({50, 20});
    move({50, 100});
    move({50, 200});
    wait(0.5F);
    const Vec2 held = m_table->contentOffset();
    up({50, 200});
    wait(1);
    EXPECT_NEAR(m_table->contentOffset().y, held.y, 0.5);
}

TEST_F(Table, AShortListSpringsBackToTheTop)
{
    m_count = 1;
    m_table->reloadData();
    for (const float to : {20.0F, 280.0F}) {
        drag({50, 150}, {50, to}, 0.2F);
        // A single cell of 150 in a view of 300 rests at the top with an offset of 300 - 150 =
        // 150.
        EXPECT_NE(m_table->contentOffset(), Vec2(0, 150));
        wait(1);
        EXPECT_EQ(m_table->contentOffset(), Vec2(0, 150));
    }
}

TEST_F(Table, SurvivesAReloadFromItsOwnFillAndDataThatShrankUnannounced)
{
    m_onFill = [this](int index) {
        ASSERT_LT(index, m_count);
        // Reloads only once: the first exchange answers 1000, the next one 20. Otherwise each
        // reload would start another.
        if (index == 1 && std::exchange(m_count, 20) != 20)
            m_table->reloadData();
    };
    m_table->reloadData();
    EXPECT_THAT(inView(), ElementsAre(0, 1, 2));

    m_count = 11;
    // By the old layout rows 11 and 12 would be in view as well, but the data now ends at row 10.
    m_table->scrollToCell(10);
    EXPECT_THAT(inView(), ElementsAre(10));
}

} // namespace
} // namespace qen
