// The monster on its platform at the far end of the lanes, and the aura and board of its round skill.
#pragma once

#include "battle/rules/RoundSkillState.h"
#include "battle/views/Stagecraft.h"
#include "engine/ui/Widget.h"

namespace qen {

/// The picture of a monster's figure, or of a stand-in when it has none.
std::string monsterPicture(const std::string& figure);
/// The armature of a round skill; empty for those that show in the lanes instead.
std::string_view armatureOf(RoundEffect effect);

class MonsterView {
public:
    /// Nothing is shown until playIntro().
    MonsterView(Widget& ui, const std::string& figure);

    /// Raises the platform and conjures the monster.
    void playIntro(Callback onAppeared);
    void startBobbing();
    void flinch(int times, int strength);
    /// At a Miss.
    void gloat();
    /// Before its plain attack.
    void rage(float seconds);
    void disappear();

    /// Follows the round skill as it starts, wears down and breaks.
    void showRoundSkill(const RoundSkillState& state);

private:
    void appear(const Callback& onAppeared);
    void startRoundSkill(const RoundSkillState& state);
    void stopRoundSkill(const RoundSkillState& state);

    Widget& m_ui;
    /// The figure scales, inside the body that flinches, inside the node that bobs.
    Node& m_body;
    Node& m_figure;
    Node& m_shine;
    Node& m_auras;
    Widget& m_board;
    Vec2 m_bodyRest;
};

} // namespace qen
