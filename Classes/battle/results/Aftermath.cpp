#include "battle/results/Aftermath.h"

#include "core/GameManager.h"
#include "core/screen/SceneManager.h"
#include "engine/scene/Sprite.h"

#include <fmt/format.h>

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
    setEnterArg({});
}

std::string gradePicture(int grade)
{
    return fmt::format("ui_layout_account/account_point_ui_img_{}.png", grade);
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
