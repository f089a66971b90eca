/*
 * Checks what surrounds the game itself: logging in, signatures, areas, the creation of heroes,
 * packages, retries and restarts. Most tests talk to the fixture's sandbox. Those that need other
 * files, another port or another seed start a second one with a data folder of its own inside the
 * fixture's folder, so the servers do not share a database. Requests are posted raw where the
 * exact bytes matter, as with a forged or repeated one.
 */
#include "data/Deployment.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "server/hero/Power.h"
#include "server/hero/Wallet.h"
#include "tests/server/SandboxTest.h"

#include <filesystem>
#include <set>

namespace qen::server {
namespace {

using GateTest = SandboxTest;

TEST_F(GateTest, LetsInOnlyTheRightPasswordAndToken)
{
    const Client client = device();
    EXPECT_EQ(client.post("/area/version", "platformId=1")["current"].asString(), "0");
    EXPECT_EQ(client.post("/auth/simple", "username=a&userpwd=000000&platformId=1").rc(), 201);
    EXPECT_EQ(client.post("/auth/simple", "username=a").rc(), 109);

    const auto logIn = [&](const char* token) {
        return client.post("/auth/morsil", fmt::format("uid=7&mac=a&token={}&platformId=1", token)).rc();
    };
    // The order matters. The refused empty token must leave nothing behind that blocks the real
    // one, and the wrong guess must not replace it, which the last line proves.
    EXPECT_EQ(logIn(""), 201);
    EXPECT_EQ(logIn("opensesame"), 0);
    EXPECT_EQ(logIn("guess"), 201);
    EXPECT_EQ(logIn("opensesame"), 0);
}

TEST_F(GateTest, StoresNoSecret)
{
    const Client robin = player();
    // Gives the server a token to deal with, so that its files could contain one when they are
    // searched.
    robin.post("/auth/morsil", "uid=7&mac=a&token=opensesame&platformId=1");
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        // The raw bytes are searched, whatever the format of the file, and an unreadable file
        // fails the test instead of being skipped.
        const std::string bytes = Files::read(file.path()).value();
        for (const std::string& secret :
             {robin.sessionId(), Deployment::getInstance().devicePassword, std::string("opensesame")})
            EXPECT_EQ(bytes.find(secret), std::string::npos) << file.path();
    }
}

TEST_F(GateTest, ChecksSignatureAndSession)
{
    const Client robin = player();
    std::string forged = robin.signedBody("heartbeat");
    // Changes the first digit of the time and leaves the check as it was. The length stays the
    // same, so the signature is all that no longer fits.
    forged.replace(forged.find("time=1"), 6, "time=2");
    EXPECT_EQ(robin.post("/api", forged).rc(), 109);
    EXPECT_EQ(robin.call("no.such.service").rc(), 109);
    // The whole value must be a number; a leading 12 is not enough.
    EXPECT_EQ(robin.call("player.view", "id=12x").rc(), 109);
    EXPECT_EQ(robin.get("/nowhere").status, 404);

    // This device never entered, so it has no session to send.
    EXPECT_EQ(device().call("heartbeat").rc(), 31);
    EXPECT_EQ(device().get("/area/notice?&sid=guess&platformId=1").rc(), 31);
    EXPECT_EQ(device().get("/config?sid=guess").rc(), 31);

    EXPECT_GT(robin.call("heartbeat").data().asInt64(), StartTime);
    // Entering again from the same device ends the earlier session. Its code, 32, differs from the
    // 31 for a session that never was.
    const Client sameDeviceAgain = player();
    EXPECT_EQ(robin.call("heartbeat").rc(), 32);
    EXPECT_EQ(sameDeviceAgain.call("heartbeat").rc(), 0);
}

TEST_F(GateTest, ListsAreasAndKeepsAHeroInEach)
{
    Client robin = player();
    std::set<int> ids;
    // Gathers the states over all pages, to show that each of the four occurs.
    std::set<int> states;
    int closed = 0;
    // Three pages of ten hold the 23 areas as 10, 10 and 3. The ids go into a set, so an area
    // listed on two pages would make the total too small.
    for (const int start : {0, 10, 20}) {
        const Reply page = robin.get(fmt::format("/area/info?&sid={}&start={}&limit=10", robin.sessionId(), start));
        for (JsonView area : page["areas"]) {
            ids.insert(area["areaId"].asInt());
            states.insert(area["state"].asInt());
            // Remembers an area in state 3, which must then refuse entry.
            closed = area["state"].asInt() == 3 ? area["areaId"].asInt() : closed;
        }
    }
    EXPECT_EQ(ids.size(), 23U);
    EXPECT_EQ(states, (std::set{0, 1, 2, 3}));
    EXPECT_EQ(robin.enter(closed).rc(), 202);

    EXPECT_FALSE(robin.enter(23)["hasPlayer"].asBool());
    // The session is valid, but this area has no hero of the player yet.
    EXPECT_EQ(robin.call("player.getInit").rc(), 704);
    EXPECT_EQ(robin.get("/area/last?&sid=" + robin.sessionId())["lastArea"]["name"].asString(), "23#Grand Finale");
    EXPECT_EQ(robin.call("player.create", "nickname=Robin&sex=0").rc(), 0);
    // The new hero has sex 0 and the one in the first area has 1, so the two reads show that each
    // area keeps its own hero.
    EXPECT_EQ(robin.attribute("sex"), 0);
    EXPECT_TRUE(robin.enter(1)["hasPlayer"].asBool());
    EXPECT_EQ(robin.attribute("sex"), 1);
}

TEST_F(GateTest, CreatesOneHeroUnderAFreeValidName)
{
    // Takes the name first, so that the same letters in another case can be refused as taken.
    player("Robin");
    Client client = device();
    client.enter();
    // Broken UTF-8 (cut, overlong, a surrogate), a control, and characters that turn or end the text around a name.
    const std::pair<const char*, int> refusals[] = {
        {"rOBIN", 701},     {"", 703},         {"Seventh", 703},  {"a b", 703},          {"a'--", 703},
        {"\xE4\xBD", 703},  {"🎵", 703},        {"\xC0\xAF", 703}, {"\xE0\x80\xAF", 703}, {"\xED\xA0\x80", 703},
        {"Ann\u0085", 703}, {"ab\u202E", 703}, {"\u2066x", 703},  {"x\u2028", 703},      {"\u200Fabc", 703},
        {"\u061Cab", 703}};
    for (const auto& [nickname, rc] : refusals)
        EXPECT_EQ(client.call("player.create", "nickname={}&sex=1", nickname).rc(), rc) << nickname;

    const Reply suggestions = client.call("nickname");
    EXPECT_EQ(suggestions.data().size(), 10);
    EXPECT_EQ(client.call("player.create", "nickname=节奏大师小王&sex=1")["nickname"].asString(), "节奏大师小王");
    // The name is free and valid, since the server suggested it. What is refused is a second hero
    // for the same player.
    EXPECT_EQ(client.call("player.create", "nickname={}&sex=1", suggestions[0].asString()).rc(), 700);
}

TEST_F(GateTest, ServesPackagesAndNothingBesideThem)
{
    std::filesystem::create_directories(folder + "/served/songs");
    // The config lies beside the songs folder, so it serves as the file that the song paths must
    // not reach.
    Files::write(folder + "/served/config.zip", "tables");
    Files::write(folder + "/served/songs/tune_1.zip", "music");
    Sandbox other({.dataDir = folder + "/other", .servedDir = folder + "/served"});
    ASSERT_TRUE(other.start());
    const Client client(other.port(), "device");

    const int version = toInt(client.get("/getVersion?name=tune_1").body);
    EXPECT_GT(version, 0);
    // The version of one package comes as plain text and the list of all as JSON; both must agree.
    EXPECT_EQ(JsonView(client.get("/getVersion").json)["tune_1"].asInt(), version);
    EXPECT_EQ(client.get("/songs/tune_1.zip?rand=5").body, "music");
    EXPECT_EQ(client.get("/getVersion?name=absent").body, "-1");

    // A package is digested once, and again only when it changes.
    const std::string song = folder + "/served/songs/tune_1.zip";
    const auto written = std::filesystem::last_write_time(song);
    Files::write(song, "MUSIC");
    // The new content has the same length, and the old time is put back, so nothing but the bytes
    // differs. The version must stay, which shows that the file was not read again.
    std::filesystem::last_write_time(song, written);
    EXPECT_EQ(JsonView(client.get("/getVersion").json)["tune_1"].asInt(), version);
    EXPECT_EQ(toInt(client.get("/getVersion?name=tune_1").body), version);
    // One second on the file's time is enough for a new digest.
    std::filesystem::last_write_time(song, written + std::chrono::seconds(1));
    EXPECT_NE(JsonView(client.get("/getVersion").json)["tune_1"].asInt(), version);
    Files::write(song, "music");
    // A name that climbs out of the songs folder is treated like an absent one, though the file
    // exists.
    EXPECT_EQ(client.get("/getVersion?name=../config").body, "-1");
    EXPECT_EQ(client.get("/songs/../config.zip").status, 404);

    Client robin = device();
    const std::string signature = robin.enter()["signature"].asString();
    // The signature handed out on entering is the MD5 of the config as it is served, so a client
    // can tell whether its copy is current.
    EXPECT_EQ(md5Of(robin.get("/config?sid=" + robin.sessionId()).body), signature);
}

TEST_F(GateTest, AnswersARetryAgainWithoutChargingAgainEvenAfterARestart)
{
    const Client robin = player();
    arrange(robin, [](Hero& hero) {
        earn(hero, ItemType::Cny, 1000);
        // Uses up all the power, so there is room for the power that is bought.
        spendPower(hero, powerOf(hero), ServerFault);
    });
    // Signed once and posted three times. Signing again would change the time and make it a new
    // purchase.
    const std::string purchase = robin.signedBody("recoverpower.buy");
    const Reply first = robin.post("/api", purchase);
    ASSERT_EQ(first.rc(), 0);
    // Other answers follow in large number, and they must not push the remembered one out.
    for (int poll = 0; poll < 150; ++poll)
        robin.call("heartbeat");

    sandbox.stop();
    // With the server stopped there is no answer, hence the status 0.
    EXPECT_EQ(robin.post("/api", purchase).status, 0);
    ASSERT_TRUE(sandbox.start());

    EXPECT_EQ(robin.post("/api", purchase).body, first.body);
    // The balance is still that of the first answer, so the repeated purchase was not charged.
    EXPECT_EQ(robin.attribute("cny"), first["cny"].asInt());
}

TEST_F(GateTest, KeepsWhatItAnsweredWhenItIsNeverStopped)
{
    player().call("guide.set", "point=205&level=199");
    // The files as a kill would leave them, the log not yet folded into the database.
    const std::string copy = folder + "-copy";
    // Copied beside the folder first and moved inside afterwards, because the copy cannot be made
    // within the folder being copied. The first server is still running, so nothing has been
    // closed properly.
    std::filesystem::copy(folder, copy);
    std::filesystem::rename(copy, folder + "/copy");

    Sandbox revived({.dataDir = folder + "/copy"});
    ASSERT_TRUE(revived.start());
    Client robin(revived.port(), "Robin");
    robin.enter();
    EXPECT_EQ(robin.call("guide.get")["pointGuide"].asInt(), 205);
    // A lower level does not replace the higher one, so the answer also shows that 199 survived.
    EXPECT_EQ(robin.call("guide.set", "level=101")["levelGuide"].asInt(), 199);
}

TEST_F(GateTest, RefusesAPortThatIsTaken)
{
    // Has its own data folder, so the port is all that can stop it from starting.
    Sandbox second({.dataDir = folder + "/second", .port = sandbox.port()});
    EXPECT_FALSE(second.start());
}

TEST_F(GateTest, TheSeedDecidesEveryChance)
{
    const auto suggestionsWith = [&](std::uint64_t seed, const char* name) {
        // Each run gets an empty folder, so the seed is the one thing that can make the answers
        // differ. Whole bodies are compared, which covers the order of the names as well.
        Sandbox seeded({.dataDir = folder + "/" + name, .seed = seed});
        seeded.start();
        Client client(seeded.port(), "device");
        client.enter();
        return client.call("nickname").body;
    };
    const std::string first = suggestionsWith(1, "a");
    EXPECT_EQ(suggestionsWith(1, "b"), first);
    EXPECT_NE(suggestionsWith(2, "c"), first);
}

} // namespace
} // namespace qen::server
