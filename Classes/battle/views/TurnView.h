// The big moments, on the layer over the lanes: a round's number, a skill's banner, the attacks of the turns, the gold
// of a bonus turn, the count-down after a pause, and the win.
#pragma once

#include "battle/rules/Combat.h"
#include "battle/views/Stagecraft.h"
#include "engine/ui/Widget.h"

namespace qen {

class TurnView {
public:
    /// What an attack's frame events lead to.
    struct Cues {
        /// With the place of the blow on the screen.
        std::function<void(Vec2)> onHit;
        Callback onEnd;
    };

    TurnView(Widget& ui, const Combat& combat);

    void announceRound();
    void bonusGoldShow(int gold);
    /// Three, two, one.
    void countDown();

    void playPlainAttack(Side side, const Cues& cues);
    /// The banner, the lead-in if the skill has one, and its attack.
    void playSkill(Side side, const Cues& cues);
    /// Brings the stage's light back.
    void fadeOverlay(float seconds);
    void clearOverlay();

    void playAllCombo();
    void playWin();

private:
    void skillPre(Side side, const SkillInfo& skill);
    void playAttack(const std::string& armature, const std::string& movement, const char* endEvent, const Cues& cues);

    Widget& m_ui;
    const Combat& m_combat;
    Node& m_shade;
    Node& m_overlay;
    WidgetPtr m_banner;
};

} // namespace qen
