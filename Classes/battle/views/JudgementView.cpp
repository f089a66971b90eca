/*
 * Shows the grade of the latest note, the combo, the damage bonus and the upgrades that are left.
 * show() sets the pictures and texts and restarts the clocks, and updateUI() works out scale and
 * opacity from them, so it must run in each frame for the words to fade. The figures are read from
 * Combat during show(), which therefore has to come after Combat has counted the note.
 */
#include "battle/views/JudgementView.h"

#include "battle/views/Stagecraft.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace qen {
namespace {

// The icons stand in this order from the top. spendUpgrade() compares the enumerators to find
// those further down, so the order here must be that of NoteResultType.
constexpr std::array UpgradeKinds = {NoteResultType::Cool, NoteResultType::Good, NoteResultType::Miss};
const Vec2 FirstIconPlace{33, 798};
const Vec2 IconStep{0, -76};

std::string counterOf(NoteResultType kind)
{
    return fmt::format("ui_alt_to_p_{}", static_cast<int>(kind) - 1);
}

/// Grows quickly by a quarter, stays a moment and fades within a second.
void pop(Node& word, float age, float startScale)
{
    constexpr float StayTime = 0.314159F;
    constexpr float QuarterTurn = 1.570795F;
    // The sine is at its peak after about 0.16 seconds, and the minimum holds it there: a start of
    // 0.75 ends at a scale of 1.
    word.setScale(startScale + 0.25F * std::sin(std::min(10 * age, QuarterTurn)));
    word.setOpacity(static_cast<int>(std::clamp(1 - (age - StayTime), 0.0F, 1.0F) * Opaque));
}

} // namespace

JudgementView::JudgementView(Widget& ui, const Combat& combat)
    : m_ui(ui.widget("pnl_judgement")), m_combat(combat), m_grade(ui.image("ui_grade")),
      m_critWord(ui.node("ui_img_crit_combo")), m_critFlash(ui.node("ui_crit"))
{
    for (std::size_t grade = 0; grade < m_combos.size(); ++grade)
        m_combos.at(grade) = &ui.digits(fmt::format("ui_combo_num_{}", grade));
    m_critFlash.setBlend(BlendAdditive);

    Vec2 place = FirstIconPlace;
    for (const NoteResultType kind : UpgradeKinds) {
        const int left = combat.toPerfect().counter(kind);
        // A kind without upgrades takes up no place. If Cool and Miss alone have some, their icons
        // stand at heights 798 and 722.
        if (left <= 0)
            continue;
        iconOf(kind).setVisible(true);
        iconOf(kind).setPosition(std::exchange(place, place + IconStep));
        m_ui.setText(counterOf(kind), left);
    }
}

Node& JudgementView::iconOf(NoteResultType kind) const
{
    return m_ui.node(fmt::format("ui_img_to_p_{}", static_cast<int>(kind) - 1));
}

void JudgementView::playIntro()
{
    for (const NoteResultType kind : UpgradeKinds)
        iconOf(kind).runAction(sequence(delay(1.6F), fadeIn(0.3F)));
}

void JudgementView::show(const NoteOutcome& note)
{
    const bool isUpgraded = note.upgrade != ToPerfect::Upgrade::None;
    m_grade.setPicture(battlePicture("ui_grade_{}{}", static_cast<int>(note.played), isUpgraded ? "_p" : ""));
    m_sinceJudgement = 0;
    if (note.upgrade == ToPerfect::Upgrade::ByCounter)
        spendUpgrade(note.played);

    if (note.grade != NoteResultType::Miss) {
        // LongAgo makes the crit word and its flash fully faded at once. A Miss does not touch
        // this clock, so an earlier crit may finish its fade.
        m_sinceCrit = note.crit > 1 ? 0 : LongAgo;
        m_critWord.setPosition(note.grade == NoteResultType::Perfect ? 430 : 380, 342);
    }
    setComboValue(m_combat.tally().combatCombo(), note.grade);
    showDamageBonus(m_combat.tally().damageBonus());
    // A step of 0 applies the new clocks at once, so that the new picture does not appear with the
    // old word's scale and opacity.
    updateUI(0);
}

void JudgementView::setComboValue(int combo, NoteResultType grade)
{
    // The digits differ by grade, so the former ones are hidden before the new ones are chosen. A
    // Miss borrows those at index 0, and a combo of 0 stays hidden.
    if (m_shownCombo)
        m_shownCombo->setVisible(false);
    m_shownCombo = m_combos.at(grade == NoteResultType::Miss ? 0 : static_cast<int>(grade));
    m_shownCombo->setVisible(combo > 0);
    m_shownCombo->setText(std::to_string(combo));
}

void JudgementView::showDamageBonus(int percent)
{
    // The new value is stored and compared with the former one in a single step, so an unchanged
    // bonus does not pulse again.
    if (std::exchange(m_shownBonus, percent) == percent)
        return;
    DigitLabel& figure = m_ui.digits("ui_atl_atk_up");
    figure.setText(fmt::format("{}:", percent));
    figure.runAction(sequence(scaleTo(0.05F, 1.1F), scaleTo(0.05F, 1)), "pulse");

    // The plate slides in for the first change only, since it stays visible afterwards.
    if (Node& plate = m_ui.node("ui_img_atk_up_2"); !plate.isVisible()) {
        plate.setVisible(true);
        plate.runAction(sequence(moveTo(0.05F, {60, 431}), moveTo(0.9F, {70, 431})));
    }
}

void JudgementView::spendUpgrade(NoteResultType kind)
{
    Node& icon = iconOf(kind);
    const int left = m_combat.toPerfect().counter(kind);
    m_ui.setText(counterOf(kind), left);
    if (left > 0)
        return icon.runAction(sequence(fadeTo(0.1F, 80), fadeTo(0.1F, Opaque)), "spend");

    icon.runAction(fadeOut(0.5F), "spend");
    Armature::playOnce(m_ui, "anim_skill_buff_appear", {}, icon.position());
    // Once the used-up icon has faded, after 0.5 seconds, those below it move up by one place to
    // close the gap.
    for (const NoteResultType other : UpgradeKinds)
        if (other > kind)
            iconOf(other).runAction(sequence(delay(0.5F), moveBy(0.5F, -IconStep)));
}

void JudgementView::updateUI(float dt)
{
    pop(m_grade, m_sinceJudgement, 0.75F);
    if (m_shownCombo)
        pop(*m_shownCombo, m_sinceJudgement, 0.75F);
    pop(m_critWord, m_sinceCrit, 0.35F);
    // The flash is at half strength after 0.1 seconds and gone after 0.2; the maximum keeps later
    // ages from going below 0.
    m_critFlash.setOpacity(static_cast<int>(std::max(0.0F, (1 - 5 * m_sinceCrit) * Opaque)));
    m_sinceJudgement += dt;
    m_sinceCrit += dt;
}

} // namespace qen
