/*
 * Gives the result screens a common start and teardown, and picks the scene that comes next by
 * whether somebody assisted.
 */
#include "battle/results/Aftermath.h"

#include "core/GameManager.h"
#include "core/screen/SceneManager.h"
#include "engine/scene/Sprite.h"

namespace qen {

void ResultScreen::showBackdrop(std::string_view picture)
{
    setTouchEnabled(false);
    add<Sprite>(picture)->setPosition(ScreenCenter);
}

void ResultScreen::onExit()
{
    cleanup();
    removeAllChildren();
    // The argument goes too, so the screen holds no result after it has left.
    setEnterArg({});
}

void leaveResults()
{
    constexpr float FadeTime = 0.1F;
    if (player().m_assistFriend.isNull())
        scenes().replaceScene("MainScene");
    else
        scenes().replaceScene("AssistEnd", {}, TransitionFade, FadeTime);
}

} // namespace qen
