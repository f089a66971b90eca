/*
 * Scripts a lesson on top of an ordinary battle: fixed figures replace both fighters, and a lesson
 * index decides what a tap, an attack or a new round leads to. Taps and two of the battle's own
 * steps change the lesson through setGuideIndex(), which also moves the guide on, so that words
 * and battle stay in step. In each frame the due notes are played without the player, and then the
 * hands are moved.
 */
#include "battle/story/GameGuideScene.h"

#include "battle/story/GuideHands.h"
#include "common_widget/SpeedImgNode.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/Utility.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "engine/io/Settings.h"
#include "hub/main/MainScene.h"

namespace qen {
namespace {

constexpr int TutorialSpeed = 2;
/// So that a hasty tap does not skip a lesson unread.
constexpr float ReadingTime = 1;

const std::initializer_list<std::string_view> TopPictures = {"ui_img_top_l", "ui_img_top_r"};
const std::initializer_list<std::string_view> LaneHighlights = {"ui_channel_0", "ui_channel_3", "ui_channel_1",
                                                                "ui_channel_2"};

// Current and base figures start out equal, and one defence figure serves as both def and mdef.
void setFigures(Character& fighter, int atk, int matk, int defence, int hp)
{
    fighter.atk = fighter.baseAtk = atk;
    fighter.matk = fighter.baseMatk = matk;
    fighter.def = fighter.baseDef = fighter.mdef = fighter.baseMdef = defence;
    fighter.hp = fighter.baseHp = hp;
}

LevelInfo tutorialLevel()
{
    LevelInfo level{
        .levelCode = std::string(TutorialLevelCode), .backgroundImg = "ui_bg_combat_0", .type = BattleMode::Normal};
    MonsterInfo& tacet = level.monster;
    tacet.name = text("xs_name_monster");
    tacet.figure = "my_mon_18";
    setFigures(tacet, 0, 19990, 0, 149133);
    tacet.lootCoins = 60000;
    tacet.rem = {.animId = "anim_skill_monster_wanhun", .animName = "wanhun02", .hitSubs = 4};
    tacet.skill = {
        .rem = tacet.rem, .preAnimId = "anim_skill_pre_monster_diyudamen", .name = text("xs_name_skill_monster")};
    return level;
}

PlayerInfo tutorialHero()
{
    PlayerInfo quaver;
    quaver.name = text("xs_name_player");
    quaver.sex = 2;
    setFigures(quaver, 9404, 9404, 7053, 30403);
    quaver.skill = {.rem = {.animId = "anim_skill_player_0",
                            .hitAnimId = "anim_be_hit_monster_arc",
                            .hitAnimName = "Animation_bearc_1",
                            .hitSubs = 9,
                            .hurtFixed = 20000,
                            .hurtAddition = 0},
                    .triggerAmount = 30,
                    .qlty = 4,
                    .icon = "icon_skill_22005000.jpg",
                    .name = text("xs_name_skill_player")};
    return quaver;
}

} // namespace

void GameGuideScene::onEnter()
{
    // The fighters and the speed are in place before the base class enters, so that it finds the
    // tutorial's values and not those of an earlier battle.
    player().m_levelInfo = tutorialLevel();
    player().m_playerInfo = tutorialHero();
    Settings::setInt(SpeedImgNode::SettingKey, TutorialSpeed);
    GameScene::onEnter();
    if (!m_battle)
        return;
    m_battle->ui->node("ui_btn_pause").setPosition(1000, 1000);
    m_hands = add<GuideHands>();
}

// The next lesson is the next enumerator, so the order of Lesson is the order of the tutorial.
// Finale has no successor, which is why it leaves the touches off.
void GameGuideScene::onTouchesBegan(std::span<const Touch>)
{
    setGuideIndex(static_cast<Lesson>(static_cast<int>(m_guideIndex) + 1));
}

void GameGuideScene::setGuideIndex(Lesson lesson)
{
    m_guideIndex = lesson;
    guide().nextStep();
    setTouchEnabled(false);

    Widget& ui = *m_battle->ui;
    for (const auto* bar : {"ui_bar_pblood", "ui_bar_mblood"})
        ui.show(bar, lesson != Lesson::HealthBars);

    // A break leads to the timer below, which lets the player tap on. A return skips it: the
    // battle is running then, and a tap must not move the lesson.
    switch (lesson) {
    case Lesson::HealthBars: blinkWidgets(TopPictures); break;
    case Lesson::Lanes:
        steadyWidgets(TopPictures, Opaque);
        blinkWidgets(LaneHighlights);
        break;
    case Lesson::Notes: steadyWidgets(LaneHighlights, 0); break;
    // start() is overridden to open the first lesson, so the base class's version must be named; a
    // plain start() would go back to HealthBars.
    case Lesson::FirstRound: return GameScene::start();
    case Lesson::SkillReady:
    case Lesson::SecondRound: setPaused(true); break;
    // This is the attack that playerAttack() held back in FirstRound. The pause is lifted before
    // it is made.
    case Lesson::Turns: setPaused(false); return GameScene::playerAttack();
    case Lesson::Advice: break;
    case Lesson::Finale: return setPaused(false);
    }
    scheduleOnce(ReadingTime, [this] { setTouchEnabled(true); });
}

void GameGuideScene::blinkWidgets(std::initializer_list<std::string_view> widgets)
{
    for (const std::string_view name : widgets)
        m_battle->ui->node(name).runAction(forever(sequence(fadeTo(0.5F, 100), fadeTo(0.5F, Opaque))), "blink");
}

void GameGuideScene::steadyWidgets(std::initializer_list<std::string_view> widgets, int opacity)
{
    for (const std::string_view name : widgets) {
        // The blinking has to stop before the opacity is set, or its next step would overwrite the
        // value.
        m_battle->ui->node(name).stopAction("blink");
        m_battle->ui->node(name).setOpacity(opacity);
    }
}

void GameGuideScene::update(float dt)
{
    // Due notes are played before the base class's update, so that it finds them already removed
    // or pressed.
    if (!isStopped())
        playDueNotes();
    GameScene::update(dt);
    m_hands->follow(m_battle->notes, getCurTime(), m_battle->chart.holdTick, dt);
}

void GameGuideScene::playDueNotes()
{
    // The loop walks a copy, because remove() takes notes out of the field meanwhile. The copied
    // pointers also keep a removed note alive until the loop is over.
    for (const NotePtr& note : std::vector(m_battle->notes.all())) {
        if (!note->isLive() || getCurTime() < note->time())
            continue;
        m_hands->onNotePlayed(note->type());
        showNoteResult(NoteResultType::Perfect, note->lane(), 1);
        if (LongNote* hold = note->asLong())
            hold->press(1);
        else
            m_battle->notes.remove(*note);
    }
}

// The first attack is not made at once: SkillReady pauses the battle, and the tap that leads to
// Turns releases it.
void GameGuideScene::playerAttack()
{
    if (m_guideIndex == Lesson::FirstRound)
        setGuideIndex(Lesson::SkillReady);
    else
        GameScene::playerAttack();
}

void GameGuideScene::enterNextRound()
{
    // The round is entered first, so that the pause of SecondRound falls into a round that has
    // already begun.
    GameScene::enterNextRound();
    if (m_guideIndex == Lesson::Turns)
        setGuideIndex(Lesson::SecondRound);
}

// Here and in setPaused() the touches are turned off after the base class's part, so that they are
// off whatever it has set.
void GameGuideScene::startNotesLogic()
{
    GameScene::startNotesLogic();
    setTouchEnabled(false);
}

void GameGuideScene::setPaused(bool paused)
{
    GameScene::setPaused(paused);
    setTouchEnabled(false);
}

void GameGuideScene::onPause()
{
    Utility::pauseBackgroundMusic();
}

void GameGuideScene::onResume()
{
    // If a lesson has stopped the battle, the music stays silent when the game comes back.
    if (!isStopped())
        Utility::resumeBackgroundMusic();
}

void GameGuideScene::enterAccountScene()
{
    scenes().replaceScene("MainScene", MainScene::TutorialEnded);
}

} // namespace qen
