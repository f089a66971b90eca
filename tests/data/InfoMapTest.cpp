/*
 * Writes small text files, loads them into the shared text map and checks what a key returns.
 * Parsing is by line and not by CSV rules, and each load replaces the earlier texts.
 */
#include "data/InfoMap.h"
#include "tests/data/TableFixture.h"

namespace qen {
namespace {

class Texts : public TableFixture {
protected:
    static void load(const std::string& content)
    {
        writeFile("InfoMap.csv", content);
        InfoMap::getInstance().loadSet("InfoMap.csv", false);
    }
};

TEST_F(Texts, ALineIsAKeyAndEverythingAfterItsComma)
{
    const std::string longKey(5000, 'k');
    // The later "ok" wins. An empty key, a line without a comma and a last line without a line
    // break are not stored.
    load("\xEF\xBB\xBFok,No\r\nok,OK\r\ngreet,\"Hello\", %s!\n\"a,b\",x\n\n,lost\nbare\n" + longKey +
         ",long\nlast,cut");

    EXPECT_EQ(text("ok"), "OK");
    EXPECT_EQ(text("greet"), "\"Hello\", %s!");
    EXPECT_EQ(text("greet", "Mio"), "\"Hello\", Mio!");
    EXPECT_EQ(text("\"a,b\""), "x");
    EXPECT_EQ(text(longKey), "long");
    for (const char* key : {"", "bare", "last"})
        EXPECT_FALSE(InfoMap::getInstance().has(key)) << key;
}

TEST_F(Texts, TheFirstThreeBytesAreSkippedWhateverTheyAre)
{
    load("title,QEN\n");
    EXPECT_EQ(text("le"), "QEN");
    // A file shorter than the three skipped bytes loads as empty.
    load("a");
    EXPECT_FALSE(InfoMap::getInstance().has("le"));
}

TEST_F(Texts, AMissingKeyIsNamed)
{
    load("...info_error,No text for %s\n");
    EXPECT_EQ(text("what"), "No text for what");
    // With the error text gone as well, a built-in wording takes over.
    InfoMap::getInstance().loadSet("absent.csv", true);
    EXPECT_EQ(text("what", 5), "[what] has not set");
}

} // namespace
} // namespace qen
