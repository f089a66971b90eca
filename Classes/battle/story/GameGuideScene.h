// The tutorial battle, in which Quaver plays every note Perfect against Lord Tacet. The player's touches only move the
// lesson on, whose words come from the guide. It ends in the hub.
#pragma once

#include "battle/GameScene.h"

namespace qen {

class GuideHands;

class GameGuideScene : public GameScene {
public:
    void onTouchesBegan(std::span<const Touch>) override;
    void onPause() override;
    void onResume() override;

protected:
    void onEnter() override;
    void update(float dt) override;

    void start() override { setGuideIndex(Lesson::HealthBars); }
    void enterNextRound() override;
    void startNotesLogic() override;
    void playerAttack() override;
    void enterAccountScene() override;
    void setPaused(bool paused) override;

private:
    /// Each is one step of the guide's first chapter.
    enum class Lesson { HealthBars, Lanes, Notes, FirstRound, SkillReady, Turns, SecondRound, Advice, Finale };

    void setGuideIndex(Lesson lesson);
    void blinkWidgets(std::initializer_list<std::string_view> widgets);
    void steadyWidgets(std::initializer_list<std::string_view> widgets, int opacity);
    void playDueNotes();

    Lesson m_guideIndex = Lesson::HealthBars;
    std::shared_ptr<GuideHands> m_hands;
};

} // namespace qen
