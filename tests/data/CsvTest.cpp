/*
 * Pins down the two CSV readers, the lookup of cells by column name and the parsers that turn a
 * cell into numbers or lists. The streaming reader hands rows to a callback and skips blank lines,
 * while the small reader returns a whole file and keeps them. They treat quotes and carriage
 * returns differently too, so one cannot replace the other unnoticed.
 */
#include "data/csv/Csv.h"
#include "data/csv/CSVReader.h"
#include "data/csv/Cells.h"
#include "data/csv/Row.h"
#include "tests/data/TableFixture.h"

#include <climits>

namespace qen {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Csv = TableFixture;

/// The rows of a file as "number:cell/cell;".
std::string rowsOf(const std::string& path)
{
    std::string rows;
    Utility::parseCSV(path,
                      [&](const CsvRow& row) { rows += fmt::format("{}:{};", row.number, fmt::join(row.cells, "/")); });
    return rows;
}

TEST_F(Csv, StreamsRows)
{
    // A blank line yields no row but uses up a number, so "y" is row 2, while a break inside
    // quotes does not. A line holding just "" is a row with one empty cell. A doubled quote is
    // dropped rather than turned into one quote, and an unclosed quote runs to the end of the
    // file.
    const std::pair<std::string, std::string> cases[] = {
        {"a,b\r\nc,d\r\n", "0:a/b;1:c/d;"},
        {"\xEF\xBB\xBFx,y", "0:x/y;"},
        {"x\n\r\ny\n", "0:x;2:y;"},
        {"\"a,b\",c\n\"x\"\"y\"", "0:a,b/c;1:xy;"},
        {"\"one\r\ntwo\",b\nnext", "0:one\ntwo/b;1:next;"},
        {",\n\"\"\n", "0:/;1:;"},
        {"\"never closed,\nb", "0:never closed,\nb;"},
        {"", ""},
        {"\xEF\xBB\xBF", ""},
    };
    for (const auto& [content, rows] : cases)
        EXPECT_EQ(rowsOf(writeFile("t.csv", content)), rows) << content;
    EXPECT_EQ(rowsOf(Files::writablePath("absent.csv")), "");
}

TEST_F(Csv, RowsAndCellsHaveNoLimit)
{
    const std::string cell(100'000, 'x');
    // 500 commas make 501 cells, 499 of them empty.
    const std::string path = writeFile("t.csv", cell + std::string(500, ',') + "end");
    EXPECT_EQ(rowsOf(path), "0:" + cell + std::string(500, '/') + "end;");
    EXPECT_EQ(CSVReader(path).getData().at(0).at(0), cell);
}

TEST_F(Csv, TheSmallReaderKeepsEveryLineAndCarriageReturn)
{
    // Here a quote protects a comma but not a line break, so "e" and "f" land in separate rows.
    EXPECT_EQ(CSVReader(writeFile("t.csv", "a,b\r\n\n\"c,d\",\"e\nf")).getData(),
              (CSVReader::Rows{{"a", "b\r"}, {""}, {"c,d", "e"}, {"f"}}));
    EXPECT_THAT(CSVReader(Files::writablePath("absent.csv")).getData(), IsEmpty());
}

TEST_F(Csv, ARowFindsItsColumnsByNameWhateverTheOrderItAsksIn)
{
    // The header and the two rows below it are not handed to the callback. With "name" present
    // twice, the first column wins, giving "Tea" and not "x".
    const std::string path = writeFile("t.csv", "code,name,power,name\n,,\n,,\n1,Tea,5,x\n2,Cake,7,y\n3,Pie,9,z\n");
    std::vector<std::string> seen;
    Row::forEach(path, [&](const Row& row) {
        // Names that come and go at one address, and an order that changes from row to row.
        std::string asked = row.number("code") == 2 ? "power" : "name";
        const std::string first(row.cell(asked));
        asked = asked == "name" ? "power" : "name";
        // An unknown column gives the row's first cell, hence the 1, 2 and 3 at the end.
        seen.push_back(first + "/" + std::string(row.cell(asked)) + "/" + std::string(row.cell("missing")));
    });
    EXPECT_THAT(seen, ElementsAre("Tea/5/1", "7/Cake/2", "Pie/9/3"));
}

TEST(Cells, NumbersAreTheLeadingDigits)
{
    // A single sign is accepted, so "+-1" is 0, and numbers out of range stop at the int limits.
    const std::pair<const char*, int> cases[] = {{"12.5", 12},
                                                 {" +7x", 7},
                                                 {"-3", -3},
                                                 {"x1", 0},
                                                 {"", 0},
                                                 {"+-1", 0},
                                                 {"99999999999", INT_MAX},
                                                 {"-99999999999", INT_MIN}};
    for (const auto& [cell, number] : cases)
        EXPECT_EQ(toInt(cell), number) << cell;
    EXPECT_EQ(toFloat("12.5%"), 12.5F);
    EXPECT_EQ(toFloat("none"), 0);
}

TEST(Cells, Lists)
{
    using enum ItemType;
    EXPECT_THAT(parseItems("0"), IsEmpty());
    // Parts are type, code and amount, and a missing amount means 1. For types that are just an
    // amount the second part is the amount and the code becomes -999, so "7:20:5" is 20 and its 5
    // is ignored.
    EXPECT_THAT(parseItems("{1:301|2:201:3|7:20:5|19:4|10:6:2}"),
                ElementsAre(SubItem{Equipment, 301, 1}, SubItem{SkillBook, 201, 3}, SubItem{Cny, -999, 20},
                            SubItem{SoulStone, -999, 4}, SubItem{MonsterSoul, 6, 2}));
    // "1", the empty piece and "2:" lack a code and are dropped.
    EXPECT_THAT(parseItems("{1||4:500|2:}"), ElementsAre(SubItem{Coins, -999, 500}));
    EXPECT_THAT(parseVipItems("{101:2|102}"), ElementsAre(SubItem{Placeholder, 101, 2}));
    EXPECT_THAT(parseEffects("{3:50|7:100}"), ElementsAre(Effect{3, 0, 50}, Effect{7, 0, 100}));
    EXPECT_EQ(parseEffect("{3:1:-20}"), (Effect{3, 1, -20}));
    // Empty pieces count as 0, except the one after the last bar.
    EXPECT_THAT(parseIntList("{|1||2|}"), ElementsAre(0, 1, 0, 2));
    // One brace is stripped from either end, and further braces belong to the text.
    EXPECT_THAT(parseTextList("{{one}|two}"), ElementsAre("{one", "two}"));
}

} // namespace
} // namespace qen
