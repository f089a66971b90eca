// Whole battles in the whole game, played by touches.
#include "core/Utility.h"
#include "data/InfoMap.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/io/Sound.h"
#include "engine/scene/Director.h"
#include "tests/battle/ChartFile.h"
#include "tests/support/Fight.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/drive/Stage.h"

#include <gmock/gmock.h>

namespace qen::drive {
namespace {

using enum NoteResultType;

constexpr int FirstStage = 60000001;
constexpr int FirstBoss = 60000023;
// Goes in the second field of a chart record, after the time and before the lanes.
constexpr int RoundEnd = 1;

/// Stands in for a screen that the battle leads to.
struct Destination : GameLayer {
    using GameLayer::enterArg;
};

struct NoteCounts {
    int taps = 0;
    int holds = 0;
    int ticks = 0;
};

// In a lane, 1 is a tap and anything higher a hold whose ticks are one less: a 9 counts as one
// hold and 8 ticks. A 0 adds nothing.
NoteCounts countsOf(const Chart& chart)
{
    NoteCounts counts;
    for (const ChartRecord& record : chart.records) {
        for (const int value : record.lanes) {
            counts.taps += value == 1;
            counts.holds += value > 1;
            counts.ticks += std::max(value - 1, 0);
        }
    }
    return counts;
}

// Logs in as the veteran on a data folder of its own and readies the first stage. The tests then
// change the monster, the hero, the level or the chart before they call start(), since those are
// what the battle is made from.
struct BattleTest : testing::Test {
    static LaunchOptions veteranIn(const TemporaryDirectory& directory)
    {
        LaunchOptions options;
        options.dataDir = directory.path();
        options.profile = server::Profile::Veteran;
        return options;
    }

    BattleTest()
    {
        driver.run("login");
        for (const char* name : {"AccountScene", "CCAccountScene"})
            scenes().registerScene(name, make<Destination>(), false);
        prepare(FirstStage);
    }

    /// Without the hero's gifts, which would leave judgements and combos to chance.
    void prepare(int stage)
    {
        prepareFight(driver, stage);
        // Copies just the Character part of the hero into a fresh PlayerInfo; everything
        // PlayerInfo adds falls back to its defaults.
        PlayerInfo plain;
        static_cast<Character&>(plain) = hero;
        hero = plain;
    }

    // Current and base values are set together so that they agree, both from the hero's current
    // ones. Call it after prepare, which sets up the fight anew.
    void makeMonsterEqual()
    {
        monster.atk = monster.baseAtk = hero.atk;
        monster.matk = monster.baseMatk = hero.matk;
        monster.def = monster.baseDef = hero.def;
        monster.mdef = monster.baseMdef = hero.mdef;
        monster.hp = monster.baseHp = hero.hp;
    }

    /// Has the stage's packages downloaded, and returns to the hub.
    void installSong()
    {
        startFight(driver);
        scenes().replaceScene("MainScene");
        driver.frame();
    }

    void useChart(const ChartFile& chart)
    {
        // The song has to be installed before its notes can be replaced.
        installSong();
        installInstead(level.songKeyId + ".notes", chart.bytes());
    }

    const Battle& start() { return *startFight(driver)->battle(); }
    void waitFor(double chartTime)
    {
        const auto scene = runningBattle();
        // Chart time is in seconds here but in milliseconds in the records, so waitFor(1) reaches
        // a record at 1000. A failed ASSERT leaves only this helper, and the test itself runs on.
        ASSERT_TRUE(driver.waitUntil([&] { return !scene->isStopped() && scene->getCurTime() >= chartTime; }, 300));
    }

    BattleResult resultAt(const std::string& screen = "AccountScene")
    {
        driver.until(screen, 200);
        return BattleResult::of(scenes().getRegisterScene<Destination>(screen)->enterArg());
    }

    // The directory must be declared before the driver, whose options hold its path; it is then
    // also removed after the driver is gone. The references below need the player that the
    // driver's game brings.
    TemporaryDirectory directory;
    Driver driver{veteranIn(directory)};
    LevelInfo& level = player().m_levelInfo;
    MonsterInfo& monster = level.monster;
    PlayerInfo& hero = player().m_playerInfo;
};

TEST_F(BattleTest, OnTimeEveryNoteAndTickIsPerfect)
{
    prepare(FirstBoss);
    level.songKeyId = level.songId + "_hard";
    // Too large for 32 bits, so an id narrowed anywhere on its way to the result would show.
    player().m_assistFriend["id"] = Json::UInt64{9'000'000'001};
    // A copy, because the battle is gone by the time the result is read.
    const Chart chart = start().chart;
    driver.run("play");

    const BattleResult result = resultAt();
    const auto [taps, holds, ticks] = countsOf(chart);
    const int all = taps + holds + ticks;
    // Without a hold in the chart the ticks would go untested.
    ASSERT_GT(holds, 0);
    EXPECT_EQ(result.perfect, all);
    EXPECT_EQ(result.cool + result.good + result.miss, 0);
    EXPECT_EQ(result.maxCombo, all);
    // A perfect note is worth 10, plus 0.025 for every note already in the combo. For 100 notes
    // that is 1000 + 0.025 * 4950 = 1123.75. The margin leaves room for rounding.
    EXPECT_NEAR(result.score, 10 * all + 0.025 * all * (all - 1) / 2, 1.5);
    EXPECT_GT(result.bonusGold, 0);
    EXPECT_GT(result.skillCasts, 0);
    EXPECT_EQ(result.rounds, chart.rounds);
    EXPECT_EQ(result.stageCode, FirstBoss);
    EXPECT_EQ(result.friendId, 9'000'000'001U);
    EXPECT_EQ(result.seed, level.seed);
    EXPECT_EQ(Sound::currentMusic(), "mu_bg_operator.mp3");
}

TEST_F(BattleTest, NinetyMillisecondsEarlyIsCoolAtSpeedThree)
{
    Settings::setInt("speed4Combat", 3);
    const auto [taps, holds, ticks] = countsOf(start().chart);
    driver.run("play -90");

    const BattleResult result = resultAt();
    // Taps and the starts of holds are judged by when the finger comes down. The ticks depend on
    // the finger being there, so an early press leaves them perfect.
    EXPECT_EQ(result.cool, taps + holds);
    EXPECT_EQ(result.perfect, ticks);
    EXPECT_EQ(result.good + result.miss, 0);
}

TEST_F(BattleTest, TwentyPausesChangeNoJudgement)
{
    // Late enough that a clock which slipped by a frame or two would judge otherwise.
    constexpr double Lateness = 0.035;
    // Plays the same battle with the given number of pauses and returns its judgements, so the run
    // without pauses sets the standard and no figure is tied to the chart.
    const auto judgementsWith = [&](int pauses) {
        const Battle& battle = start();
        LanePlayer fingers(driver, Lateness);
        const auto isHolding = [&] {
            return std::ranges::any_of(battle.notes.all(), [](const NotePtr& note) {
                return note->asLong() != nullptr && note->asLong()->isPressed();
            });
        };
        for (int pause = 0; pause < pauses; ++pause) {
            // Counts down only while the pause button is visible, because the condition below
            // stops at the first false part. The pauses thus fall about 90 frames of play apart.
            int frames = 90;
            // Leaving the game lifts every finger, which would let go of a hold.
            const auto isTime = [&] { return --frames < 0 && (pause % 2 == 0 || !isHolding()); };
            EXPECT_TRUE(fingers.play([&] { return battle.ui->node("ui_btn_pause").isVisible() && isTime(); }));
            // Even pauses use the button and may fall in the middle of a hold; odd ones leave the
            // game and wait until no hold is pressed.
            if (pause % 2 == 0) {
                driver.touch(TouchPhase::Began, 0, Stage::middleOf(battle.ui->node("ui_btn_pause")));
                driver.touch(TouchPhase::Ended, 0, Stage::middleOf(battle.ui->node("ui_btn_pause")));
            } else {
                driver.run("background");
                driver.run("foreground");
            }
            driver.tap("ui_btn_text_resume");
            // Leaving the game during the count-down must not start the music early.
            driver.run("background");
            driver.run("foreground");
        }
        fingers.play();
        const BattleResult result = resultAt();
        return std::array{result.perfect, result.cool, result.good, result.miss, result.maxCombo};
    };
    const auto unpaused = judgementsWith(0);
    EXPECT_EQ(judgementsWith(20), unpaused);
}

TEST_F(BattleTest, UntouchedAnEqualMonsterWins)
{
    makeMonsterEqual();
    const Battle& battle = start();
    // With equal strength and no notes hit, the monster's attacks alone decide the battle, and the
    // offer to revive marks the hero's defeat.
    driver.until("GameReviveLayer", 200);
    EXPECT_LE(battle.combat.hp(Side::Player), 1);
    EXPECT_GT(battle.combat.hp(Side::Monster), 0);

    driver.tap("ui_btn_text_give_up");
    driver.until("MainScene");
}

TEST_F(BattleTest, AReviveCostsDiamondsAndGoesOnWithTheNextRound)
{
    // Attacks this strong fell the hero in the monster's turn, and the hit points keep the monster
    // standing, so the battle can end no other way.
    monster.hp = monster.baseHp = monster.atk = monster.matk = 100'000'000;
    const int diamonds = player().attribute("cny").asInt();
    const Battle& battle = start();
    driver.until("GameReviveLayer", 100);
    // The price stands as the settings write it.
    EXPECT_EQ(Stage::textOf(Stage::find("LabelAtlas_1571").at(0)), tables().setting("diaRevive"));

    // The first request finds no server and the retry goes through. The checks below then ask for
    // the next round, full health and a single payment.
    driver.run("server down");
    driver.tap("ui_btn_text_revive");
    driver.until("ui_btn_retry");
    driver.run("server up");
    driver.tap("ui_btn_retry");
    EXPECT_EQ(battle.combat.round(), 2);
    EXPECT_EQ(battle.combat.hpPercent(Side::Player), 100);
    EXPECT_EQ(player().attribute("cny").asInt(), diamonds - tables().intSetting("diaRevive"));

    // The last round ends with the hero's turn, after which nothing can be bought.
    while (!battle.isLastRound()) {
        // One revive carries the battle into the next round, so this loop ends once the last one
        // is reached.
        driver.until("GameReviveLayer", 100);
        driver.tap("ui_btn_text_revive");
    }
    driver.until("GameReviveLayer", 100);
    // Waits for the button to give up before looking for the other, which would also be absent
    // while the layer is still opening.
    driver.until("ui_btn_text_give_up");
    EXPECT_FALSE(Stage::has("ui_btn_text_revive"));
}

TEST_F(BattleTest, AReviveWhoseAnswerIsLostIsPaidForOnce)
{
    monster.hp = monster.baseHp = monster.atk = monster.matk = 100'000'000;
    const int diamonds = player().attribute("cny").asInt();
    const Battle& battle = start();

    // The server has revived the hero each time, but its answer does not arrive whole.
    for (const char* kind : {"dropped", "cut"}) {
        driver.until("GameReviveLayer", 100);
        // The fault strikes the answer and not the request, so by the time of the retry the
        // payment has been made. The server has to know the retry for the same purchase.
        driver.run(std::string("fault player.revive ") + kind);
        driver.tap("ui_btn_text_revive");
        driver.until("ui_btn_retry");
        driver.tap("ui_btn_retry");
        EXPECT_EQ(battle.combat.hpPercent(Side::Player), 100) << kind;
    }
    EXPECT_EQ(battle.combat.round(), 3);
    // Two revives were bought with four requests, so two prices are due.
    EXPECT_EQ(player().attribute("cny").asInt(), diamonds - 2 * tables().intSetting("diaRevive"));
    driver.run("insync");
}

TEST_F(BattleTest, ARefusedReviveLeadsBackToTheHub)
{
    monster.hp = monster.baseHp = monster.atk = monster.matk = 100'000'000;
    start();
    // Buys revives directly, outside any defeat, until the server refuses one. After that the hero
    // cannot pay for the one offered in the battle.
    for (bool canPay = true; canPay; driver.frame())
        Request("player.revive").send([&](const Reply& reply) { canPay = reply.ok(); }, OwnCodes);

    driver.until("GameReviveLayer", 100);
    driver.tap("ui_btn_text_revive");
    driver.run("expect AlertDialogLayer " + text("revive_not_enough"));
    driver.tap("\"OK\"");
    driver.until("MainScene");
}

// A targetId other than 0 makes it a tower battle, with a defender who is owed the outcome.
TEST_F(BattleTest, LeavingReportsAFailureOnlyInTheTower)
{
    struct Case {
        std::uint64_t defender;
        bool isReported;
    };
    for (const auto& [defender, isReported] : {Case{0, false}, Case{77, true}}) {
        level.targetId = defender;
        start();
        driver.tap("ui_btn_pause");
        driver.until("ui_btn_text_exit");
        TouchDispatcher::getInstance().replayTap(Stage::middleOf(*Stage::find("ui_btn_text_exit").front()));
        // Read straight after the tap, while a report would still be waiting for its answer; after
        // a few more frames it could be over.
        EXPECT_EQ(game().netState() == NetStateWaiting, isReported);
        driver.until("MainScene");
        driver.wait(1);
        EXPECT_FALSE(Utility::isBackgroundMusicPlaying());
    }
}

TEST_F(BattleTest, FingersSlideBetweenLanesAndLettingGoOfAHoldIsNoMiss)
{
    // Two holds of 8 ticks start at 1 s in the second and fourth lanes. A tap follows in the third
    // lane at 2.1 s and one in the first at 4 s, which nobody plays.
    useChart({.records = {{1000, 0, 0, 9, 0, 9}, {2100, 0, 0, 0, 1, 0}, {4000, 0, 1}, {5000, RoundEnd}}});
    const Tally& tally = start().combat.tally();
    waitFor(1);
    driver.touch(TouchPhase::Began, 0, {240, 90});
    driver.touch(TouchPhase::Began, 1, {550, 90});
    waitFor(2.1);
    const int held = tally.count(Perfect);
    // Two starts and about four ticks from each hold make 10; the margin allows for a tick more or
    // less on either side.
    EXPECT_NEAR(held, 2 + 2 * 4, 2);

    // The finger slides from the second lane to the third just as its tap is due. That one move
    // hits the tap and lets go of the hold.
    driver.touch(TouchPhase::Moved, 0, {400, 90});
    EXPECT_EQ(tally.count(Perfect), held + 1);
    waitFor(4.05);
    // One for the tap, the half of held that the dropped hold had earned, and 9 for the hold kept
    // to its end: with held at 10, that is 1 + 5 + 9 = 15.
    EXPECT_EQ(tally.count(Perfect), 1 + held / 2 + 9) << "only the hold that is still held goes on to its end";
    EXPECT_EQ(tally.count(Miss), 0);
    // The tap at 4 s is still open 50 ms late and has become a miss by 130 ms.
    waitFor(4.13);
    EXPECT_EQ(tally.count(Miss), 1);
}

TEST_F(BattleTest, AHoldScoresAfterAPauseOnlyWhileItsFingerIsStillDown)
{
    enum class Pause { ByTheButton, AwayFromTheGame };
    struct Case {
        Pause pause;
        bool liftsDuringIt;
        bool holdsOn;
    };
    // Leaving the game lifts the fingers by itself, so after it the hold is lost whether or not
    // the test lifts one. Only the pause by the button can keep a hold alive.
    for (const auto [pause, liftsDuringIt, holdsOn] :
         {Case{Pause::ByTheButton, true, false}, Case{Pause::ByTheButton, false, true},
          Case{Pause::AwayFromTheGame, true, false}, Case{Pause::AwayFromTheGame, false, false}}) {
        // The hold's 16 ticks leave plenty to score after the pause at 1.5 s. The tap at 6 s lies
        // beyond the last check, so it cannot add a miss.
        useChart({.records = {{1000, 0, 0, 17}, {6000, 0, 1}, {7000, RoundEnd}}});
        const Battle& battle = start();
        const Tally& tally = battle.combat.tally();
        waitFor(1);
        driver.touch(TouchPhase::Began, 0, {240, 90});
        waitFor(1.5);
        if (pause == Pause::ByTheButton)
            driver.tap("ui_btn_pause");
        else
            driver.run("background");
        if (liftsDuringIt)
            driver.touch(TouchPhase::Ended, 0, {240, 90});
        driver.run("foreground");
        // Taken before the game resumes, so that anything above it was scored after the pause.
        const int held = tally.count(Perfect);
        driver.tap("ui_btn_text_resume");
        waitFor(5);
        EXPECT_EQ(tally.count(Perfect) > held, holdsOn) << static_cast<int>(pause) << liftsDuringIt;
        EXPECT_EQ(battle.ui->node("ui_channel_1").opacity() > 0, holdsOn) << "the lane is lit while it is held";
        EXPECT_EQ(tally.count(Miss), 0);
        // Ends the touch for the cases that kept it, so that the next case starts without a finger
        // down.
        driver.touch(TouchPhase::Ended, 0, {240, 90});
        scenes().replaceScene("MainScene");
        driver.frame();
    }
}

TEST_F(BattleTest, NotesGoOnAfterTheSongHasRunOut)
{
    ChartFile chart;
    // One tap a second from 60 s up to but not including 130 s makes the 70 notes expected below.
    // They reach past the end of the song.
    for (int time = 60'000; time < 130'000; time += 1000)
        chart.records.push_back({time, 0, 1});
    chart.records.push_back({131'000, RoundEnd});
    useChart(chart);
    const Battle& battle = start();

    double last = -100;
    LanePlayer(driver).play([&] {
        // The clock counts only once the first round has begun; until then the old value stands in
        // and the check passes.
        const double now = battle.combat.round() > 0 ? battle.clock.now() : last;
        // The exchange returns the time of the previous call while storing the new one. The clock
        // may fall back by one frame at most, also where the music ends and it has to go on
        // without it.
        EXPECT_GE(now, std::exchange(last, now) - Director::FrameInterval);
        return battle.marksPassed > 0;
    });
    EXPECT_FALSE(battle.clock.isMusicPlaying());
    EXPECT_EQ(resultAt().perfect, 70);
}

TEST_F(BattleTest, CrowdedRoundMarksAndAttacksWithoutEventsStillEnd)
{
    // Three rounds end within half a second without a note in them, two of them 1 ms apart, and
    // the tick and tempo are no use for timing. The battle must still count all three.
    useChart({.tick = 0, .tempo = -5, .records = {{0, RoundEnd}, {1, RoundEnd}, {500, RoundEnd}}});
    Settings::setInt("speed4Combat", 77);
    monster.type = 2;
    monster.lootCoins = 0;
    monster.rem.animId = "anim_round_begin";
    // A defender makes this a tower battle, which ends at CCAccountScene.
    level.targetId = 5;
    start();
    EXPECT_EQ(resultAt("CCAccountScene").rounds, 3);
}

// One that was damaged since it came is fetched again before it is played (DamagedPackagesTest).
TEST_F(BattleTest, AFileThatCannotBePlayedIsReportedAndFetchedAgain)
{
    installSong();
    // Notes too short to be a chart, a chart whose rounds never end, and a song that is not audio.
    const std::pair<std::string, std::string> unplayable[] = {
        {level.songKeyId + ".notes", "short"},
        {level.songKeyId + ".notes", ChartFile{.records = {{0, 0, 1}}}.bytes()},
        {level.songId + "_ogg.ogg", "no song"},
    };
    for (const auto& [file, content] : unplayable) {
        installInstead(file, content);
        loadSong();
        driver.until("AlertDialogLayer");
        driver.run("expect AlertDialogLayer " + text("file_not_exist"));
        driver.tap("\"OK\"");
        driver.until("MainScene");
        // The damaged file must have been given up, so that installing fetches a good one. This
        // also readies the next case.
        EXPECT_NO_THROW(installSong()) << file;
    }

    // A song the server does not have fails in the download, with another message than a file that
    // is there but cannot be played.
    level.songId = "no_such_song";
    loadSong();
    driver.until("AlertDialogLayer");
    driver.run("expect AlertDialogLayer " + text("error code 1"));
}

TEST_F(BattleTest, NothingOfABattleLeftInMidTurnReachesTheNext)
{
    makeMonsterEqual();
    // Three times the hero's hit points, so that the monster outlives the hit after which the
    // battle is left.
    monster.hp = monster.baseHp = hero.hp * 3;
    // A monster skill in the first round, wavy lanes and a buff on the hero give the battle state
    // that could leak into the next one.
    monster.roundSkill.triggerRound = RoundSkill::bitOf(1);
    monster.roundSkill.effectType = static_cast<std::uint32_t>(RoundEffect::WavyLanes);
    hero.skill.buffs = {{.type = 7, .param = 50, .target = 1}};
    // Stops right after the first hit with a finger still down, and returns plain values, since
    // the battle itself will not last.
    const auto firstRound = [&] {
        const Battle& battle = start();
        LanePlayer(driver).play([&] { return battle.hitsLanded == 1; });
        driver.touch(TouchPhase::Began, 0, {100, 90});
        return std::tuple(battle.combat.round(), battle.combat.tally().combatCombo(), battle.combat.tally().score(),
                          battle.combat.player().atk.getInt(), battle.combat.hp(Side::Player), battle.fingers.size());
    };

    const auto first = firstRound();
    scenes().replaceScene("MainScene");
    driver.wait(0.1F);
    // The finger is lifted in the hub, after its battle has gone. Had the next battle inherited
    // it, the number of fingers in the comparison would differ.
    driver.touch(TouchPhase::Ended, 0, {100, 90});
    EXPECT_EQ(firstRound(), first);
    // Plays the second battle to its end, where lanes or timing upset by the first would show as
    // misses.
    driver.run("play");
    EXPECT_EQ(resultAt().miss, 0);
}

} // namespace
} // namespace qen::drive
