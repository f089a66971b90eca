// The bar at the top: the two fighters with their HP and buffs, the skill's energy and the round. In bonus rounds a tug
// of war for the monster's gold takes its place.
#pragma once

#include "battle/rules/Combat.h"
#include "battle/views/Stagecraft.h"
#include "engine/ui/Bar.h"
#include "engine/ui/Widget.h"

#include <array>

namespace qen {

class StatusView {
public:
    /// The bar's halves wait beside the screen until playIntro().
    StatusView(Widget& ui, const Combat& combat);

    void playIntro();
    /// Shows whatever of HP, energy and gold has changed.
    void refresh();
    void showRound(int round, int rounds);
    void showBonusBar();
    void showBuff(Side side, int icon);

private:
    struct Health {
        Bar& bar;
        Bar& flash;
        int shownHp = 0;
    };

    void showFighters(std::string_view suffix);
    void showSkill(std::string_view suffix);
    void showHealth(Health& health, Side side);
    void showEnergy();
    void bonusBarShow();

    Widget& m_ui;
    const Combat& m_combat;
    Health m_player;
    Health m_monster;
    int m_shownEnergy = -1;
    int m_shownGold = -1;
    std::vector<std::shared_ptr<Armature>> m_readyMarks;
};

} // namespace qen
