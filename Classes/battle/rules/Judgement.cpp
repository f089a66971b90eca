/*
 * Grades a touch by its lateness, decides whether a grade is lifted to Perfect, and keeps the
 * counts, score and combos that follow. Scoring reads the combos but leaves them alone; hits and
 * misses move them afterwards, and the combat combo's changes there also shift the light level.
 */
#include "battle/rules/Judgement.h"

#include <algorithm>
#include <cstdint>

namespace qen {
namespace {

/// Milliseconds, at the highest speed.
struct Window {
    NoteResultType grade;
    int earliest;
    int latest;
};

// Narrowest first: the windows are nested and judge() takes the first that fits.
constexpr std::array<Window, 3> Windows = {{
    {NoteResultType::Perfect, -70, 50},
    {NoteResultType::Cool, -100, 70},
    {NoteResultType::Good, -200, 100},
}};

// Indexed by the value of NoteResultType, so the order must match that enum.
constexpr std::array<float, 4> Weights = {1.0F, 0.5F, 0.2F, 0.0F};
constexpr float BonusPerCombo = 0.0025F;
constexpr int MostCombatCombo = 1200;

float factorOf(int combo, NoteResultType grade)
{
    constexpr float BasePoints = 10;
    // A Perfect at combo 400 gives (1 + 1) * 10 = 20, a Cool 10 and a Miss 0.
    return (1 + BonusPerCombo * static_cast<float>(combo)) * BasePoints * Weights.at(static_cast<int>(grade));
}

} // namespace

std::optional<NoteResultType> judge(float lateness, int speedLevel)
{
    // Level 4 adds nothing; level 1 adds 21 ms at both ends, so Perfect runs from -91 to 71.
    const int widening = (4 - speedLevel) * 7;
    const auto seconds = [](int ms) { return static_cast<float>(ms) / 1000; };
    for (const auto& [grade, earliest, latest] : Windows)
        if (lateness >= seconds(earliest - widening) && lateness <= seconds(latest + widening))
            return grade;
    return std::nullopt;
}

int keptAfterMiss(int combo, int keptPerMille)
{
    // The product is made in 64 bits so that a big combo cannot overflow. A combo of 150 with 300
    // kept leaves 45.
    return static_cast<int>(std::int64_t{combo} * std::clamp(keptPerMille, 0, 1000) / 1000);
}

ToPerfect::ToPerfect(const PlayerInfo& player)
    : m_counters{0, player.coolToPerfectCount, player.goodToPerfectCount, player.missToPerfectCount},
      m_chances{0, player.coolToPerfectChance, player.goodToPerfectChance, player.missToPerfectChance}
{
}

ToPerfect::Upgrade ToPerfect::tryUpgrade(NoteResultType grade, const Dice& dice)
{
    const int kind = static_cast<int>(grade);
    // Sure upgrades are spent before any dice are thrown. A Perfect has 0 in both arrays and so
    // stays as it is.
    if (m_counters.at(kind) > 0) {
        --m_counters.at(kind);
        return Upgrade::ByCounter;
    }
    const int chance = m_chances.at(kind).getInt();
    return chance != 0 && winsPerMille(dice, chance) ? Upgrade::ByChance : Upgrade::None;
}

Tally::Factors Tally::record(NoteResultType grade)
{
    const Factors factors{factorOf(std::min(combatCombo(), MostCombatCombo), grade), factorOf(controlCombo(), grade)};
    ++m_counts.at(static_cast<int>(grade));
    m_score += factors.control;
    return factors;
}

void Tally::hit(int crit)
{
    setComboValue(combatCombo() + crit);
    ++m_controlCombo;
}

void Tally::miss(int keptPerMille)
{
    constexpr int ControlComboLoss = 200;
    // Must be saved before the next line cuts the combo.
    m_maxCombo = maxCombo();
    setComboValue(keptAfterMiss(combatCombo(), keptPerMille));
    m_controlCombo = std::max(controlCombo() - ControlComboLoss, 0);
}

int Tally::maxCombo() const
{
    return std::max(m_maxCombo.getInt(), combatCombo());
}

int Tally::damageBonus() const
{
    constexpr int CombosPerCent = 4;
    return std::min(combatCombo(), MostCombatCombo) / CombosPerCent;
}

void Tally::setComboValue(int combo)
{
    constexpr int CombosPerLight = 50;
    m_combatCombo = combo;
    // Clamping before the step keeps the level from running away: at 11 it goes back to 10 and
    // then to 11 again.
    if (combo % CombosPerLight == 0)
        m_favor = std::clamp(m_favor, 0, MostLight) + (combo == 0 ? -1 : 1);
}

} // namespace qen
