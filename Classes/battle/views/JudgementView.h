// What the player is told about each note: the judgement, the combo with its damage bonus, a crit, and how many
// upgrades to Perfect are left.
#pragma once

#include "battle/rules/Combat.h"
#include "engine/ui/Widget.h"

#include <array>

namespace qen {

class JudgementView {
public:
    JudgementView(Widget& ui, const Combat& combat);

    /// Fades the icons of the upgrades in.
    void playIntro();
    void show(const NoteOutcome& note);
    /// Pops and fades the words; every frame.
    void updateUI(float dt);

private:
    static constexpr float LongAgo = 10;

    void setComboValue(int combo, NoteResultType grade);
    void showDamageBonus(int percent);
    void spendUpgrade(NoteResultType kind);
    Node& iconOf(NoteResultType kind) const;

    Widget& m_ui;
    const Combat& m_combat;
    ImageWidget& m_grade;
    Node& m_critWord;
    Node& m_critFlash;
    /// In the colour of a Perfect, a Cool and a Good.
    std::array<DigitLabel*, 3> m_combos{};
    DigitLabel* m_shownCombo = nullptr;
    int m_shownBonus = 0;
    float m_sinceJudgement = LongAgo;
    float m_sinceCrit = LongAgo;
};

} // namespace qen
