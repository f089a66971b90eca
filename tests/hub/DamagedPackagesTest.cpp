// Installed files that were damaged since they came: the package that brought them is fetched again, at the next login
// for the tables and at the next battle for its song, even where what is left would still be read.
#include "core/GameManager.h"
#include "engine/io/Files.h"
#include "tests/support/GameTest.h"

#include <filesystem>

namespace qen::drive {
namespace {

namespace fs = std::filesystem;

using DamagedPackages = VeteranTest;

std::optional<std::string> served(const std::string& path)
{
    return Files::read(Files::installDir() + "served/" + path);
}

/// The downloaded songs in the game's folder, by name.
std::vector<std::string> downloadedSongs()
{
    std::vector<std::string> songs;
    for (const auto& entry : fs::directory_iterator(Files::writableDir()))
        if (entry.path().filename().string().ends_with("_ogg.ogg"))
            songs.push_back(entry.path().filename().string());
    return songs;
}

TEST_F(DamagedPackages, AreFetchedAgain)
{
    const std::initializer_list<const char*> toTheBattle = {"tap ui_btn_level",
                                                            "until WorldLayer",
                                                            "tap 320 500",
                                                            "tap MapLayer/Panel_point",
                                                            "tap PointLayer/Panel_point",
                                                            "until FightConfirm",
                                                            "tap ui_btn_fight",
                                                            "tap ui_btn_skip",
                                                            "until GameScene"};
    run(toTheBattle);
    const std::vector<std::string> songs = downloadedSongs();
    ASSERT_EQ(songs.size(), 1U);
    const std::string song = Files::writablePath(songs.front());
    const auto whole = Files::read(song);
    // A song cut after its first pages still decodes, and would play to where it was cut.
    fs::resize_file(song, fs::file_size(song) * 3 / 4);
    scenes().replaceScene("MainScene");
    run({"until ui_btn_home", "tap ui_btn_home", "until ui_btn_level"});
    run(toTheBattle);
    EXPECT_EQ(Files::read(song), whole);

    const std::string table = Files::writablePath("point.csv");
    ASSERT_EQ(Files::read(table), served("config/point.csv"));
    fs::resize_file(table, fs::file_size(table) / 2);
    game().logOut();
    run({"login"});
    EXPECT_EQ(Files::read(table), served("config/point.csv"));
}

} // namespace
} // namespace qen::drive
