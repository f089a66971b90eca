/*
 * Runs the bake on small content folders and checks what lands in the build folder, how many jobs
 * ran and which errors came back. A Kitchen holds both folders for one test, so that baking it
 * again shows what is remembered between runs. The tests cover incremental work, failing jobs, the
 * joining and packing of texts and tables, and the wording of complaints.
 */
#include "tests/bake/Kitchen.h"

#include <gmock/gmock.h>
#include <minizip/unzip.h>

namespace qen::bake {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// An entry that is not found gives an empty string and also fails the check on closing. Entries
// must fit in 1000 bytes: a longer one would be cut, and minizip compares the checksum only when
// the whole entry has been read.
std::string unzipped(const fs::path& package, const char* name)
{
    std::string content(1000, '\0');
    unzFile archive = unzOpen(package.c_str());
    const bool found = unzLocateFile(archive, name, 1) == UNZ_OK && unzOpenCurrentFile(archive) == UNZ_OK;
    content.resize(found ? unzReadCurrentFile(archive, content.data(), content.size()) : 0);
    EXPECT_EQ(unzCloseCurrentFile(archive), UNZ_OK) << "checksum of " << name;
    unzClose(archive);
    return content;
}

TEST(Bake, RedoesOnlyWhatChangedOrWentMissingAndRemovesWhatIsStale)
{
    const Kitchen kitchen;
    kitchen.write("packaged/a.txt", "one");
    kitchen.write("packaged/deep/b.txt", "two");
    // The first bake has no earlier results, so its count stands for all the jobs. Another recipe
    // version must reach that count again, and the later calls keep to "2" so that the version is
    // no reason to redo anything.
    const int everything = kitchen.bake().baked;
    EXPECT_EQ(kitchen.bake().baked, 0);
    EXPECT_EQ(kitchen.bake("2").baked, everything);

    // As long as the old text, so the size alone would not give the change away.
    kitchen.write("packaged/a.txt", "uno");
    EXPECT_EQ(kitchen.bake("2").baked, 1);
    EXPECT_EQ(kitchen.read("assets/a.txt"), "uno");

    // An output lost while its source stays is baked again; a source that is gone takes its output
    // with it. The removal does not count as a job, hence 1.
    fs::remove(kitchen.output("assets/deep/b.txt"));
    fs::remove(kitchen.source("packaged/a.txt"));
    EXPECT_EQ(kitchen.bake("2").baked, 1);
    EXPECT_EQ(kitchen.read("assets/deep/b.txt"), "two");
    EXPECT_FALSE(fs::exists(kitchen.output("assets/a.txt")));
}

TEST(Bake, AFailedJobFailsAgainUntilItIsMendedAndStopsNoOther)
{
    const Kitchen kitchen;
    kitchen.write("packaged/broken.json", "{");
    kitchen.write("packaged/fine.json", "{} // with a comment");
    EXPECT_THAT(kitchen.bake().errors, ElementsAre(HasSubstr("broken.json")));
    EXPECT_TRUE(fs::exists(kitchen.output("assets/fine.json")));
    // Nothing has changed since the last run, yet the error must come again: a failure may not be
    // recorded as done.
    EXPECT_THAT(kitchen.bake().errors, ElementsAre(HasSubstr("broken.json")));

    kitchen.write("packaged/broken.json", "{}");
    EXPECT_THAT(kitchen.bake().errors, IsEmpty());
}

TEST(Bake, JoinsTheTextsAndPacksThemWithTheTables)
{
    const Kitchen kitchen;
    // This text has a byte order mark, a comment, a blank line, Windows line ends and no last
    // newline. In the joined file there is one mark at the front, the comment and blank line are
    // gone, and lines end in a plain newline.
    kitchen.write("texts/mail.csv", "\xEF\xBB\xBF# Mail\r\nhello,Hi, %s!\r\n\r\nbye,Bye");
    kitchen.write("texts/local/login.csv", "ok,OK\n");
    kitchen.write("tables/vip.csv", "level\n1\n");
    ASSERT_THAT(kitchen.bake().errors, IsEmpty());

    // The local texts come before the rest, and they alone make up InfoMapLocal.csv.
    const std::string allTexts = "\xEF\xBB\xBFok,OK\nhello,Hi, %s!\nbye,Bye\n";
    EXPECT_EQ(kitchen.read("assets/InfoMapLocal.csv"), "\xEF\xBB\xBFok,OK\n");
    EXPECT_EQ(kitchen.read("served/config/InfoMap.csv"), allTexts);
    EXPECT_EQ(unzipped(kitchen.output("served/config.zip"), "InfoMap.csv"), allTexts);
    EXPECT_EQ(unzipped(kitchen.output("served/config.zip"), "vip.csv"), "level\n1\n");

    // The package's hash is its version: an edit changes it, and undoing the edit brings it back.
    const std::string package = kitchen.read("served/config.zip");
    kitchen.write("tables/vip.csv", "level\n2\n");
    kitchen.bake();
    EXPECT_NE(kitchen.read("served/config.zip"), package);
    kitchen.write("tables/vip.csv", "level\n1\n");
    kitchen.bake();
    EXPECT_EQ(kitchen.read("served/config.zip"), package);
}

TEST(Bake, NamesTheFileAndTheFault)
{
    // One row is a file to add and what the error must say besides that file's name. Where two
    // files clash, the complaint is the other one: "ok" is already at a.csv:1. The row with
    // url(#typo) needs the longer raw string delimiter, because its text contains the usual
    // closing one.
    const struct {
        const char* file;
        const char* text;
        const char* complaint;
    } faults[] = {
        {"texts/b.csv", "\nok,Again", "a.csv:1"},
        {"texts/b.csv", "no comma", "b.csv:1"},
        {"pictures/b/manifest.json", R"({"dot.png": {"font": 9, "text": "x"}})", "a/manifest.json"},
        {"pictures/b/manifest.json", R"({"x.png": {}, "x.png": {}})", "Duplicate key"},
        {"pictures/b/manifest.json", R"({"x.png": "nowhere"})", "\"nowhere\""},
        {"pictures/b/manifest.json", R"({"x.png": {"palette": "mauve"}})", "\"mauve\""},
        {"pictures/b/manifest.json", R"({"uses": ["a"], "x.png": "dot"})", "\"paint\""},
        {"pictures/b/manifest.json", R"-({"uses": ["a"], "x.png": {"draw": "dot", "paint": "url(#typo)"}})-",
         "\"typo\""},
        {"pictures/b/manifest.json", R"({"../x.png": {"font": 9, "text": "x"}})", "not a plain name"},
        {"pictures/a/more.svg", R"(<svg><g id="dot"/></svg>)", "dot.svg"},
        {"pictures/a/more.svg", "<svg>\n<g id=\"open\"></svg>", "line 2"},
    };
    for (const auto& [file, text, complaint] : faults) {
        // A new kitchen for each fault, with sound files in it, so that exactly one error can
        // arise.
        const Kitchen kitchen;
        kitchen.write("texts/a.csv", "ok,OK");
        kitchen.write("pictures/a/dot.svg", R"(<svg viewBox="0 0 2 2"><circle r="2" fill="${paint}"/></svg>)");
        kitchen.write("pictures/a/manifest.json", R"({"dot.png": {"palette": "blue"}})");
        kitchen.write(file, text);
        EXPECT_THAT(kitchen.bake().errors, ElementsAre(AllOf(HasSubstr(file), HasSubstr(complaint)))) << text;
    }
}

} // namespace
} // namespace qen::bake
