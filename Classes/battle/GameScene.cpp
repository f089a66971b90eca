// Entering, pausing and leaving the battle.
#include "battle/GameScene.h"

#include "core/GameManager.h"
#include "core/Utility.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"
#include "engine/io/Sound.h"
#include "engine/render/TextureCache.h"

#include <utility>

namespace qen {
namespace {

constexpr auto PauseButton = "ui_btn_pause";

// Used by battles in general. They are preloaded on entry but kept out of m_armatures, so leaving
// a battle does not unload them.
constexpr std::array CommonArmatures = {
    "anim_effect_note_hit_1",
    "anim_be_hit_monster_0",
    "anim_monster_appear",
    "anim_round_begin",
    "anim_rem_player_1",
    "anim_skill_full",
    "anim_skill_buff_appear",
    "anim_buff_0",
    "anim_buff_1",
    "anim_buff_2",
    "anim_buff_3",
    "anim_buff_5",
    "anim_allcombo",
    "anim_win2",
};

// Walks a bone's picture keys, then the armature nested in it, then its child bones. The textures
// are requested only to get them into the cache before the battle, which spares a load in
// mid-play.
void preloadPictures(const Bone& bone)
{
    for (const auto& key : bone.tracks.picture.keys)
        TextureCache::getInstance().textureOf(*key.value);
    if (bone.used)
        preloadPictures(*bone.used);
    for (const Bone& child : bone.bones)
        preloadPictures(child);
}

void preloadArmature(std::string_view name)
{
    for (const MovementPtr& movement : ArmatureCache::getInstance().movements(name))
        preloadPictures(movement->root);
}

/// The song that the tutorial battle plays, which comes with the game.
constexpr std::string_view PackagedSong = "xs_1_naturaldecadence.ogg";

/// A packaged song is played, as every downloaded one is, from the writable directory: it is copied there byte for
/// byte, unless the copy is there already. Where that fails, it is played where it is.
std::string playableCopy(std::string_view name)
{
    const std::string copy = Files::writablePath(name);
    const std::optional<std::string> packaged = Files::read(Files::resourcePath(name));
    // The order of the tests matters: a packaged file that cannot be read ends the check at once,
    // an equal copy spares the write, and only a missing or different copy is written.
    if (!packaged || Files::read(copy) == packaged || Files::write(copy, *packaged))
        return packaged ? copy : Files::resourcePath(name);
    Log::warning("could not copy {}", name);
    return Files::resourcePath(name);
}

} // namespace

void GameScene::init()
{
    setTouchMode(TouchMode::AllAtOnce);
}

// Collects the armatures that depend on this monster and this hero, and remembers their names so
// that onExit can unload them.
void GameScene::loadArmatures()
{
    const MonsterInfo& monster = player().m_levelInfo.monster;
    m_armatures = {monster.rem.animId, monster.rem.hitAnimId,
                   std::string(armatureOf(static_cast<RoundEffect>(monster.roundSkill.effectType)))};
    // as_const gives both addresses the same pointer type, which a braced list in a range-for
    // needs.
    for (const SkillInfo* skill : {&monster.skill, &std::as_const(player().m_playerInfo.skill)})
        m_armatures.insert(m_armatures.end(), {skill->preAnimId, skill->rem.animId, skill->rem.hitAnimId});
    std::erase(m_armatures, "");

    for (const std::string& name : m_armatures)
        preloadArmature(name);
    for (const char* name : CommonArmatures)
        preloadArmature(name);
    for (const char* folder : {"ui_layout_gamescene/", "ui_layout_skill_pre/", "fx/"})
        TextureCache::getInstance().preload(folder);
}

void GameScene::onEnter()
{
    Sound::stopMusic();
    game().setMusicOn(game().isMusicOn());
    game().setEffectOn(game().isEffectOn());
    // Stays stopped, with touch off, until startNotesLogic opens the play after the intro, any
    // dialogue and the round's opening.
    m_stopped = true;
    m_reviveOffered = false;
    setTouchEnabled(false);

    std::optional<Chart> chart = parseNoteFile();
    // Without a chart no Battle is made, and m_battle stays null while the alert is up. That is
    // why the handlers that can run in this state test it.
    if (!chart)
        return showAlertDialog(text("file_not_exist"), AlertOk, BattlePopCode::Exit);

    loadArmatures();
    // The battle must exist before the lines below: the stats, the frame callback and the intro
    // all dereference it.
    resetUI(std::move(*chart));
    logStats();
    scheduleUpdate();
    scheduleEveryFrame("updateUI", [this](float dt) { m_battle->judgement.updateUI(dt); });
    playIntro();
}

void GameScene::onExit()
{
    Utility::stopBackgroundMusic();
    // Scheduled callbacks and the nodes go first, because they reach into the battle that is
    // dropped next.
    cleanup();
    removeAllChildren();
    m_battle.reset();
    // The exchange empties the list, so the next entry starts without old names.
    for (const std::string& name : std::exchange(m_armatures, {}))
        ArmatureCache::getInstance().unload(ArmatureCache::usualFile(name));
    Sound::playMusic("mu_bg_operator.mp3", Sound::Repeat::Loop);
}

std::optional<Chart> GameScene::parseNoteFile()
{
    std::string chartPath = Files::resourcePath("xs_1_naturaldecadence_easy.notes");
    m_songPath = playableCopy(PackagedSong);
    // No argument means the packaged tutorial song and chart. Otherwise both names come from the
    // argument and point into the writable directory.
    if (!enterArg().isNull()) {
        const auto args = BattleEnterArgs::of(enterArg());
        chartPath = Files::writablePath(args.chart + ".notes");
        m_songPath = Files::writablePath(args.audio + ".ogg");
        Log::info("{} loaded in {} ms", args.chart, args.loadingMs);
    }

    std::optional<Chart> chart = readChart(chartPath);
    if (chart) {
        Log::info("total notes : {}", chart->noteCount.getInt());
        Log::info("total rounds : {}", chart->rounds);
    }
    return chart;
}

void GameScene::resetUI(Chart chart)
{
    const auto ui = add<Layout>("ui_layout_gamescene/ui_layout_gamescene.json");
    m_battle = std::make_unique<Battle>(ui, player().m_levelInfo, player().m_playerInfo, std::move(chart));
    ui->onTap(PauseButton, [this] { onPauseButton(); });
    // The button stays hidden through the intro. Its visibility also tells onPause whether the
    // battle can be paused at all.
    enablePauseButton(false);
}

void GameScene::playIntro()
{
    m_battle->lanes.playIntro();
    // The status and judgement views come in after the monster's intro has ended, and the battle
    // proper follows 1.9 seconds later.
    m_battle->monster.playIntro([this] {
        m_battle->status.playIntro();
        m_battle->judgement.playIntro();
        scheduleOnce(1.9F, [this] { uiEnterEnd(); });
    });
}

void GameScene::logStats() const
{
    const auto log = [](const char* who, const Character& fighter) {
        Log::info("{} atk : {}, matk : {}, def : {}, mdef : {}, hp : {}", who, fighter.atk.getInt(),
                  fighter.matk.getInt(), fighter.def.getInt(), fighter.mdef.getInt(), fighter.hp.getInt());
    };
    log("player", m_battle->combat.player());
    log("monster", m_battle->combat.monster());
}

void GameScene::uiEnterEnd()
{
    m_battle->lanes.showLights(true);
    // If a dialogue was pushed, start is not called here but from onPopBack, with
    // OpeningDialogueOver.
    if (!checkEnterDialog(0))
        start();
}

// Returns true when a dialogue now covers the scene, and the caller must then wait for its pop
// code. Level code 12 with index 0 asks for the key "12_0". Towers and grades other than 0 have no
// dialogues.
bool GameScene::checkEnterDialog(int index)
{
    if (m_battle->isTower() || m_battle->level.grade != 0)
        return false;
    const std::string key = fmt::format("{}_{}", m_battle->level.levelCode, index);
    const auto dialogues = scenes().getRegisterScene<DialogueSource>("DialogLayer");
    if (!dialogues || !dialogues->hasDialog(key))
        return false;
    scenes().pushScene("DialogLayer", key);
    return true;
}

void GameScene::start()
{
    Battle& battle = *m_battle;
    // The cursor and the clock are made only now, so the time spent in the intro and a dialogue
    // does not count towards the song.
    battle.cursor = ChartCursor(battle.chart);
    battle.clock = BattleClock(m_songPath, battle.chart.audioOffset, battle.flight.leadTime());
    battle.monster.startBobbing();
    enterNextRound();
    // The round's opening gets 2 seconds before notes run and touch is accepted.
    scheduleOnce(2.0F, [this] { startNotesLogic(); });
}

void GameScene::startNotesLogic()
{
    enablePauseButton(true);
    m_stopped = false;
    setTouchEnabled(true);
}

void GameScene::setPaused(bool paused)
{
    // Covers the notes and the music together. Resuming from the pause pop-up comes here only
    // after the countdown.
    m_stopped = paused;
    paused ? Utility::pauseBackgroundMusic() : Utility::resumeBackgroundMusic();
    // The fingers are still heard, though no note is played while stopped: one that lifts during the pause lets go of
    // its hold, and one that stays down holds on after it.
}

void GameScene::enablePauseButton(bool enabled)
{
    m_battle->ui->show(PauseButton, enabled);
}

void GameScene::onPauseButton()
{
    setPaused(true);
    scenes().pushScene("GamePauseLayer", m_battle->level.levelCode);
}

void GameScene::onPause()
{
    Utility::pauseBackgroundMusic();
    // When the game goes to the background in mid-play, the pause pop-up is opened as if the
    // button had been tapped. During the intro or a countdown the button is hidden, and only the
    // music pauses.
    if (m_battle && m_battle->ui->node(PauseButton).isVisible())
        onPauseButton();
}

void GameScene::onResume()
{
    // A battle that is stopped keeps its music silent on return; setPaused(false) resumes it
    // later.
    if (m_battle && !m_stopped && m_battle->clock.isMusicPlaying())
        Utility::resumeBackgroundMusic();
}

void GameScene::resumeAfterCountDown()
{
    // Hidden during the countdown, so that a second pause cannot start while the first is still
    // ending. Play goes on after 0.5 + 3.2 = 3.7 seconds, and startNotesLogic shows the button
    // again.
    enablePauseButton(false);
    scheduleOnce(0.5F, [this] {
        m_battle->turns.countDown();
        scheduleOnce(3.2F, [this] {
            setPaused(false);
            startNotesLogic();
        });
    });
}

void GameScene::onPopBack(const Value& result)
{
    // Pop-ups that return something other than a number have no say in the battle's course.
    if (!result.isInt())
        return;
    switch (result.as<BattlePopCode>()) {
    case BattlePopCode::Cancel:
    case BattlePopCode::GiveUp:
    case BattlePopCode::Exit: return gotoMainScene("");
    case BattlePopCode::Revive: return requestRevive();
    case BattlePopCode::Resume: return resumeAfterCountDown();
    case BattlePopCode::OpeningDialogueOver: return start();
    case BattlePopCode::ClosingDialogueOver: return enterMonsterDisappearActions();
    case BattlePopCode::GoStrengthen: return gotoMainScene("StrengthenLayer");
    case BattlePopCode::GoSkillUpdate: return gotoMainScene("SkillUpdateLayer");
    case BattlePopCode::GoShop: return gotoMainScene("ShopLayer");
    case BattlePopCode::GoTalent: return gotoMainScene("TalentLayer");
    }
}

void GameScene::requestRevive()
{
    // The exchange uses up the offer, so one offer sends at most one request. When a Revive code
    // comes back with no offer open and the hero has no HP, the choice is offered again.
    if (std::exchange(m_reviveOffered, false))
        Request("player.revive").apply(updatePlayerFromData).send(this, &GameScene::onRevived, OwnCodes);
    else if (m_battle && m_battle->combat.hp(Side::Player) <= 0)
        offerRevive(m_battle->combat.hpPercent(Side::Monster)); // The OK of a system error that stopped the revive.
}

void GameScene::onRevived(const Reply& reply)
{
    constexpr int NotEnoughDiamonds = 702;
    // A refused revive ends in an alert whose OK returns GiveUp, and so leads through onPopBack to
    // the main scene.
    if (!reply.ok())
        return showAlertDialog(text(reply.code() == NotEnoughDiamonds ? "revive_not_enough" : "net_error"), AlertOk,
                               BattlePopCode::GiveUp);
    setPaused(false);
    // HP must be restored before the next round begins, as the round is played with the same
    // Combat and its tally so far.
    m_battle->combat.revive();
    enterNextRound();
}

void GameScene::enterAccountScene()
{
    Utility::stopBackgroundMusic();
    // The result is boxed before the scene changes, because onExit drops the battle that it is
    // read from.
    scenes().replaceScene(m_battle->isTower() ? "CCAccountScene" : "AccountScene", m_battle->result().boxed(),
                          TransitionFade, 1.0F);
}

void GameScene::gotoMainScene(const std::string& layerName)
{
    // The scene stays on stage for half of the fade, in which nothing more may happen.
    unscheduleAll();
    Utility::stopBackgroundMusic();
    scenes().replaceScene("MainScene", layerName, TransitionFade, 1.0F);
    // Leaving a tower this way counts as a failed attempt and is reported. m_battle is null here
    // if the chart could not be read.
    if (m_battle && m_battle->isTower())
        requestChallengeFailed();
}

void GameScene::requestChallengeFailed() const
{
    const LevelInfo& level = m_battle->level;
    Request("battle.fail")
        .param("seed", level.seed)
        .param("refreshCheck", fmt::format("{}-{}", level.levelCode, level.targetId))
        .send({}, OwnCodes); // A tower that has started afresh refuses this, and Retry would never get past that.
}

} // namespace qen
