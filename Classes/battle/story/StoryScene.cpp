/*
 * Leads through the opening in a chain: a short wait, four animations, a dialogue if there is one,
 * and the tutorial battle. Frame events of the armature start the next animation, and both the
 * last event and the skip button lead to endStory(). The dialogue is a scene of its own, so its
 * end arrives through onPopBack().
 */
#include "battle/story/StoryScene.h"

#include "battle/story/DialogLayer.h"
#include "battle/story/GameGuideScene.h"
#include "core/Roles.h"
#include "core/screen/SceneManager.h"
#include "engine/anim/Armature.h"
#include "engine/io/Sound.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Layout.h"

namespace qen {
namespace {

constexpr auto StoryArmature = "anim_story_0";
constexpr auto OpeningDialogue = "00000000_0";
constexpr float CurtainTime = 0.83F;
constexpr float FadeTime = 1;

} // namespace

void StoryScene::onEnter()
{
    scenes().registerScene("GameGuideScene", make<GameGuideScene>(), false);
    Sound::playMusic("mu_stroy_bg.mp3", Sound::Repeat::Once);

    m_ui = add<Layout>("ui_layout_story.json");
    m_ui->onTap("ui_btn_skip", [this] { skip(); });
    m_ui->scheduleOnce(CurtainTime, [this] {
        m_ui->show("ui_btn_skip");
        Armature::playOn(m_ui->node("pnl_story"), StoryArmature, "Animation1", ScreenCenter)
            ->onFrameEvent([this](Armature& story, const FrameEvent& event) { onStoryEvent(story, event.name); });
    });
}

void StoryScene::onStoryEvent(Armature& story, const std::string& event)
{
    if (event == "end_story_1")
        story.play("Animation2");
    else if (event == "end_story_2")
        story.play("Animation3");
    else if (event == "end_story_3")
        story.play("Animation4");
    else if (event == "end_story_4")
        endStory();
}

void StoryScene::skip()
{
    Sound::stopMusic();
    endStory();
}

void StoryScene::endStory()
{
    // Without the button a second tap cannot end the story again and push the dialogue twice.
    m_ui->hide("ui_btn_skip");
    m_ui->node("pnl_story").removeAllChildren();
    m_ui->node("img_backdrop").runAction(fadeIn(0.4F));
    if (const auto dialogues = scenes().getRegisterScene<DialogLayer>("DialogLayer");
        dialogues->hasDialog(OpeningDialogue))
        scenes().pushScene("DialogLayer", OpeningDialogue);
    else
        startTutorial();
}

void StoryScene::onPopBack(const Value& result)
{
    // The opening key does not end in "_1", so DialogLayer closes with this code after its last
    // line.
    if (result == BattlePopCode::OpeningDialogueOver)
        startTutorial();
}

void StoryScene::startTutorial()
{
    // The armature is unloaded first, so that its textures can count as unused in the call below.
    ArmatureCache::getInstance().unload(ArmatureCache::usualFile(StoryArmature));
    // The story's scenes are large and will not be shown again.
    TextureCache::getInstance().dropUnused();
    guide().goOn();
    scenes().replaceScene("GameGuideScene", {}, TransitionFade, FadeTime);
}

} // namespace qen
