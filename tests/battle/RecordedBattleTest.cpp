// One battle played again from its record: the same chart, fighters, touches and luck must give the same figures to
// the last bit on every processor. The phone's differs from the desktop's in how it may round and fuse floating-point
// operations, and in the mathematical functions of its C library.
//
// tests/battle/recorded_battle.txt was recorded on x86-64. To record it anew, after a change to the battle's rules:
//     QEN_RECORD_BATTLE=$PWD/tests/battle/recorded_battle.txt build/bin/battle-tests --gtest_filter='Recorded*'
#include "engine/io/Files.h"
#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "tests/battle/ChartFile.h"
#include "tests/support/Fight.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <sstream>

namespace qen::drive {
namespace {

constexpr int RecordedStage = 60000001;
// Used twice: as the seed in the driver's options and for srand48 just before the battle.
constexpr long RecordedLuck = 20260101;
// The lane is added to this number, so every lane has a finger of its own and chords do not share
// one.
constexpr int RecordedFinger = 300;
/// How late each note is touched, in turn.
constexpr std::array Latenesses = {0.0, 0.034, -0.052, 0.071, -0.011, 0.088, 0.016, -0.094, 0.041};
/// Every so many notes one is left alone, so that the control combo also runs past 50, where its factor
/// (1 + 0.0025 x combo) is first rounded otherwise when the multiply and the add are fused.
constexpr std::size_t NotesPerMiss = 40;
// Ends the loop if the battle does not. The chart's last mark is at 36 s, well within this limit.
constexpr int MostFrames = 60 * 120;

/// Where the battle leads.
struct ResultCatcher : GameLayer {
    using GameLayer::enterArg;
};

/// Three rounds of taps, chords and holds over all four lanes.
ChartFile recordedChart()
{
    ChartFile chart;
    for (int round = 0; round < 3; ++round) {
        // Rounds start at 1, 13 and 25 s. The last notes fall 10.25 s after the start and the mark
        // that ends the round 11 s after it.
        const int start = 1000 + round * 12000;
        for (int step = 0; step < 42; ++step) {
            std::array<int, 7> row{start + step * 250, 0};
            // The 2 skips the time and type words. A value of 5 is a hold of four ticks, one
            // second at the default tick of 250 ms; 1 is a tap.
            row.at(2 + (step * 3 + round) % 4) = step % 9 == 4 ? 5 : 1;
            // The second note of a chord. Step 2 of the first round has lane 2 from the line above
            // and lane 0 from this one.
            if (step % 5 == 2)
                row.at(2 + (step + 2 + round) % 4) = 1;
            chart.records.push_back(row);
        }
        chart.records.push_back({start + 11000, 1});
    }
    return chart;
}

/// Fighters of fixed strength, so that the record depends on the battle's rules alone.
void setFighters(LevelInfo& level, PlayerInfo& hero)
{
    // Current and base figures are set alike, so both fighters begin at full health with no buff
    // in effect.
    const auto setCharacter = [](Character& fighter, std::array<int, 5> stats) {
        auto& [atk, matk, def, mdef, hp] = stats;
        fighter.atk = fighter.baseAtk = atk;
        fighter.matk = fighter.baseMatk = matk;
        fighter.def = fighter.baseDef = def;
        fighter.mdef = fighter.baseMdef = mdef;
        fighter.hp = fighter.baseHp = hp;
    };
    const auto setAttack = [](RemInfo& rem, int fixed, int perCent, int type, int hits) {
        rem.hurtFixed = fixed;
        rem.hurtAddition = perCent;
        rem.hurtType = type;
        rem.hitSubs = hits;
    };

    setCharacter(hero, {913, 707, 431, 389, 9000});
    hero.effect17 = 37;
    hero.hasSkill = true;
    hero.skill.triggerType = 0;
    hero.skill.triggerAmount = 40;
    hero.skill.buffs.clear();
    setAttack(hero.skill.rem, 313, 157, RemInfo::Physical, 3);
    hero.coolToPerfectCount = 2;
    hero.goodToPerfectCount = 1;
    hero.missToPerfectCount = 1;
    hero.startCombo = 0;
    hero.energyCut0 = hero.energyCut1 = hero.energyCut2 = 0;
    hero.comboKeptAfterMiss = 333;
    hero.coolToPerfectChance = 150;
    hero.goodToPerfectChance = 90;
    hero.missToPerfectChance = 40;
    hero.tapCritChance = 120;
    hero.holdCritChance = 210;
    hero.damageBonus = 7;
    hero.damageReduction = 3;
    hero.invulnerable = false;

    MonsterInfo& monster = level.monster;
    setCharacter(monster, {611, 523, 297, 353, 5200});
    monster.effect17 = 0;
    monster.hasSkill = false;
    monster.lootCoins = 173;
    setAttack(monster.rem, 29, 113, RemInfo::Magic, 2);
    // Cleared so that no round skill from the stage's own data changes the lanes or the damage.
    monster.roundSkill = {};
    level.totalScore = 2400;
    level.seed = "recorded";
}

/// The battle's figures after a frame, floating-point ones by their bits.
std::string figuresOf(const Battle& battle)
{
    const Combat& combat = battle.combat;
    const Tally& tally = combat.tally();
    std::ostringstream line;
    // The score goes out as the hexadecimal bits of the float, since a rounded decimal could hide
    // a difference in the last bit. std::dec must follow it, or the integers after it would be
    // written in hexadecimal too.
    line << "P" << tally.count(NoteResultType::Perfect) << " C" << tally.count(NoteResultType::Cool) << " G"
         << tally.count(NoteResultType::Good) << " M" << tally.count(NoteResultType::Miss) << " upgrades "
         << combat.toPerfect().counter(NoteResultType::Cool) << "/" << combat.toPerfect().counter(NoteResultType::Good)
         << "/" << combat.toPerfect().counter(NoteResultType::Miss) << " score " << std::hex
         << std::bit_cast<std::uint32_t>(tally.score()) << std::dec << " combo " << tally.combatCombo() << "/"
         << tally.controlCombo() << "/" << tally.maxCombo() << " energy " << combat.energy() << " hp "
         << combat.hp(Side::Player) << "/" << combat.hp(Side::Monster) << " dealt " << combat.physicalDealt() << "/"
         << combat.magicDealt() << " taken " << combat.damageTaken() << " gold " << combat.bonusGold() << " casts "
         << combat.skillCasts() << " round " << combat.round();
    return line.str();
}

// The leading word matters: the test takes a last line without it as a sign that the record is cut
// short.
std::string linesOf(const BattleResult& result)
{
    return fmt::format("result score {} cool {} good {} perfect {} maxCombo {} miss {} reward {} physical {} magic {} "
                       "taken {} rewardAndScore {} bonusGold {} stage {} rounds {} friend {} total {} casts {} seed {}",
                       result.score, result.cool, result.good, result.perfect, result.maxCombo, result.miss,
                       result.reward, result.physicalDamage, result.magicDamage, result.damageTaken,
                       result.rewardAndScore, result.bonusGold, result.stageCode, result.rounds, result.friendId,
                       result.totalDamage, result.skillCasts, result.seed);
}

struct RecordedTouch {
    int frame = 0;
    bool isDown = false;
    int lane = 0;

    std::string line() const { return fmt::format("touch {} {} {}", frame, isDown ? "down" : "up", lane); }
};

// Keeps the touches in the order of the record, which playRecorded relies on. Lines that begin
// with another word are skipped to their end.
std::vector<RecordedTouch> touchesIn(const std::string& record)
{
    std::vector<RecordedTouch> touches;
    std::istringstream lines(record);
    for (std::string word, phase; lines >> word;) {
        if (word != "touch") {
            lines.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            continue;
        }
        RecordedTouch touch;
        lines >> touch.frame >> phase >> touch.lane;
        touch.isDown = phase == "down";
        touches.push_back(touch);
    }
    return touches;
}

/// Plays each note at its turn of Latenesses, as the battle shows it: what a record is made of.
class VariedPlayer {
public:
    // Called once before each frame. It first lifts the fingers whose time has come, then touches
    // the notes that are due, and remembers both for the next call.
    std::vector<RecordedTouch> touchesAt(int frame, const GameScene& scene)
    {
        std::vector<RecordedTouch> touches;
        if (scene.isStopped())
            return touches;
        // Half a frame ahead, so that a touch goes to the frame nearest its moment instead of the
        // first one after it.
        const double now = scene.getCurTime() + Director::FrameInterval / 2;
        for (int lane = 0; lane < LaneCount; ++lane)
            if (m_isDown.at(lane) && now >= m_liftTime.at(lane))
                touches.push_back({frame, m_isDown.at(lane) = false, lane});
        for (const NotePtr& note : scene.battle()->notes.all()) {
            const int lane = note->lane();
            // A touched or skipped note can stay live for a while, so it is recognised by its
            // time. This needs the notes of a lane to come in rising order of time.
            if (!note->isLive() || note->time() <= m_lastNote.at(lane))
                continue;
            // The 40th, 80th and 120th notes are left alone. Each is counted only once LateLimit
            // has passed, and until then the count, and with it the choice of lateness, stays
            // where it is.
            const bool isLeft = m_notesSeen % NotesPerMiss == NotesPerMiss - 1;
            const double lateness = isLeft ? LateLimit : Latenesses.at(m_notesSeen % Latenesses.size());
            if (now < note->time() + lateness)
                continue;
            ++m_notesSeen;
            m_lastNote.at(lane) = note->time();
            if (isLeft)
                continue;
            // A finger still down from an earlier note is lifted first, so that one finger does
            // not go down twice in a row.
            if (m_isDown.at(lane))
                touches.push_back({frame, false, lane});
            touches.push_back({frame, m_isDown.at(lane) = true, lane});
            // A hold is lifted at its end. A tap is lifted at the next call, because its lift time
            // is already reached by then.
            m_liftTime.at(lane) = note->asLong() ? note->asLong()->endTime() : now;
        }
        return touches;
    }

private:
    std::array<bool, LaneCount> m_isDown{};
    std::array<double, LaneCount> m_liftTime{};
    // Below any time in a chart, so that even a note at 0 would count as new.
    std::array<float, LaneCount> m_lastNote{-1, -1, -1, -1};
    std::size_t m_notesSeen = 0;
};

/// Plays the battle with the record's touches, or with new ones when there is no record, and answers what it came
/// to: the touches, every frame whose figures changed, and the result.
std::vector<std::string> playRecorded(const std::optional<std::string>& record)
{
    TemporaryDirectory directory;
    LaunchOptions options;
    options.dataDir = directory.path();
    options.profile = server::Profile::Veteran;
    options.seed = RecordedLuck;
    Driver driver(options);
    driver.run("login");
    // Takes the place of the scene the battle leads to, so the result can be read from its
    // argument.
    scenes().registerScene("AccountScene", make<ResultCatcher>(), false);
    Settings::setInt("speed4Combat", 3);

    // A reference, so the song key and the fighters' figures used below are those of the level as
    // the first start leaves it.
    LevelInfo& level = player().m_levelInfo;
    prepareFight(driver, RecordedStage);
    startFight(driver);
    scenes().replaceScene("MainScene");
    driver.frame();
    // The chart and the fighters go in between two starts of the same fight; the second one is the
    // battle that is played and recorded.
    installInstead(level.songKeyId + ".notes", recordedChart().bytes());
    setFighters(level, player().m_playerInfo);

    const auto scene = startFight(driver);
    // Seeded after the scene is up, so random numbers drawn during login and setup do not shift
    // those of the battle.
    srand48(RecordedLuck);
    const std::vector<RecordedTouch> recorded = record ? touchesIn(*record) : std::vector<RecordedTouch>{};
    auto next = recorded.begin();
    VariedPlayer fingers;
    std::vector<std::string> lines;
    std::vector<std::string> touches;
    std::string last;
    for (int frame = 0; frame < MostFrames && runningBattle() == scene && !scenes().hasPopup(); ++frame) {
        std::vector<RecordedTouch> now;
        // Touches are matched by exact frame, so the record must list them in rising order: one
        // whose frame has passed would hold back all that follow.
        for (; next != recorded.end() && next->frame == frame; ++next)
            now.push_back(*next);
        if (!record)
            now = fingers.touchesAt(frame, *scene);
        // Sent before the frame is run, so that a touch takes effect in the frame it is recorded
        // under, when recording and when replaying.
        for (const RecordedTouch& touch : now) {
            driver.touch(touch.isDown ? TouchPhase::Began : TouchPhase::Ended, RecordedFinger + touch.lane,
                         footOf(touch.lane));
            // Written out again in a replay as well, so the touch lines are compared like the
            // rest, and one that was never sent shows up.
            touches.push_back(touch.line());
        }
        driver.frame();
        // Frames that change nothing are left out, which keeps the record short and still fixes
        // the frame of every change.
        if (std::string figures = figuresOf(*scene->battle()); figures != last)
            lines.push_back(fmt::format("frame {} {}", frame, last = std::move(figures)));
    }
    driver.until("AccountScene", 200);
    lines.push_back(linesOf(BattleResult::of(scenes().getRegisterScene<ResultCatcher>("AccountScene")->enterArg())));
    // The order of the record: all touches, then the figures by frame, then the result as the last
    // line.
    touches.insert(touches.end(), lines.begin(), lines.end());
    return touches;
}

// The newline at the end of the record adds no empty line, so the last element is the result
// itself.
std::vector<std::string> linesIn(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST(RecordedBattleTest, GivesTheRecordedFiguresToTheBit)
{
    // With the variable set, the battle is played by VariedPlayer and written to that path; the
    // test is then skipped, as there is nothing to compare.
    if (const char* path = std::getenv("QEN_RECORD_BATTLE")) {
        const std::vector<std::string> lines = playRecorded(std::nullopt);
        ASSERT_TRUE(Files::write(path, fmt::format("{}\n", fmt::join(lines, "\n"))));
        GTEST_SKIP() << "recorded in " << path;
    }
    // Read from the installed copy, which is not the path a new recording is usually written to.
    const std::optional<std::string> record = Files::read(Files::installDir() + "tests/recorded_battle.txt");
    ASSERT_TRUE(record);
    const std::vector<std::string> expected = linesIn(*record);
    ASSERT_TRUE(expected.back().starts_with("result")) << "the record is cut short";

    const std::vector<std::string> lines = playRecorded(record);
    // Stops at the first line that differs, because a battle that has once parted from the record
    // goes on differing. The comparison of lengths then catches a run that matches as far as it
    // goes but has lines too few or too many.
    for (std::size_t i = 0; i < std::min(lines.size(), expected.size()); ++i)
        ASSERT_EQ(lines[i], expected[i]) << "line " << i + 1 << " of the record";
    EXPECT_EQ(lines.size(), expected.size());
}

} // namespace
} // namespace qen::drive
