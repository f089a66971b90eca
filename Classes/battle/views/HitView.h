// How blows look: the spark of a hit note and the comet that carries its damage, impacts, the numbers that spring from
// them, and the red flash of a Miss.
#pragma once

#include "battle/rules/Combat.h"
#include "battle/views/Stagecraft.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Widget.h"

#include <array>

namespace qen {

/// The comet from a lane's foot to the monster. It can fly again once its tail has faded.
class PlayerRemEffect : public Node {
public:
    void init() override;

    bool isIdle() const { return !isVisible(); }
    void fly(Vec2 from, Vec2 to, float seconds, Callback onArrival);

private:
    std::array<std::shared_ptr<ParticleSystem>, 2> m_trails;
};

class HitView {
public:
    HitView(Widget& ui, const Combat& combat);

    void showNoteHit(int lane, NoteResultType grade);
    void sendComet(int lane, Vec2 target, float seconds, Callback onArrival);
    void showMiss();
    /// Nothing for an attack without an armature for its hits.
    void showImpact(const std::string& armature, const std::string& movement, Vec2 position);
    /// The hit's value, or the word for the immunity that stopped it.
    void showNumber(const Damage& hit, Vec2 position, float delaySeconds);
    /// Calls back when the buff's animation has reached its end.
    void showBuff(const BuffDisplay& buff, Callback onEnd);
    void shakeScreen(int times, int strength);

private:
    NodePtr numberOf(const Damage& hit) const;

    Widget& m_ui;
    const Combat& m_combat;
    Node& m_effects;
    Node& m_numbers;
    Node& m_missFlash;
    std::vector<std::shared_ptr<PlayerRemEffect>> m_comets;
};

} // namespace qen
