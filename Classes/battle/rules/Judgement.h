// How the time of a touch becomes a judgement, and what the judgements add up to: counts, two combos and the score.
#pragma once

#include "battle/rules/Dice.h"
#include "data/combat/CombatSetup.h"

#include <array>
#include <optional>

namespace qen {

enum class NoteResultType { Perfect = 0, Cool = 1, Good = 2, Miss = 3 };

/// An untouched note is a Miss when it is later than this, at any speed.
constexpr double LateLimit = 0.1;

/// `lateness` is the touch's time less the note's. Nothing when that is outside every window.
std::optional<NoteResultType> judge(float lateness, int speedLevel);

/// What a Miss leaves of a combo, or of anything counted like one.
int keptAfterMiss(int combo, int keptPerMille);

/// The hero's gift of turning a Cool, a Good or a Miss into a Perfect: so many times for sure, then by chance.
class ToPerfect {
public:
    enum class Upgrade { None, ByCounter, ByChance };

    explicit ToPerfect(const PlayerInfo& player);

    Upgrade tryUpgrade(NoteResultType grade, const Dice& dice);
    int counter(NoteResultType grade) const { return m_counters.at(static_cast<int>(grade)).getInt(); }

private:
    std::array<EncryptInt, 4> m_counters;
    std::array<EncryptInt, 4> m_chances;
};

/// The combat combo scales damage and the control combo the score.
class Tally {
public:
    static constexpr int MostLight = 10;

    struct Factors {
        float combat = 0;
        float control = 0;
    };

    explicit Tally(int startCombo = 0) : m_combatCombo(startCombo) {}

    /// Counts and scores a judgement with the combos as they are; hit() or miss() then moves those.
    Factors record(NoteResultType grade);
    void hit(int crit);
    void miss(int keptPerMille);

    int count(NoteResultType grade) const { return m_counts.at(static_cast<int>(grade)).getInt(); }
    float score() const { return m_score.getFloat(); }
    int combatCombo() const { return m_combatCombo.getInt(); }
    int controlCombo() const { return m_controlCombo.getInt(); }
    /// With the combo that is still running.
    int maxCombo() const;
    /// By how many per cent the combat combo raises damage.
    int damageBonus() const;
    /// The light level last asked for, which may lie one beyond either end of 0 to MostLight.
    int favor() const { return m_favor; }

private:
    void setComboValue(int combo);

    std::array<EncryptInt, 4> m_counts;
    EncryptFloat m_score;
    EncryptInt m_combatCombo;
    EncryptInt m_controlCombo;
    EncryptInt m_maxCombo;
    int m_favor = 0;
};

} // namespace qen
