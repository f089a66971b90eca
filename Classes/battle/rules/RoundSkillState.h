// A monster's round skill as it runs: it starts in certain rounds and bends the rules until the player breaks it.
#pragma once

#include "battle/rules/Damage.h"
#include "battle/rules/Lanes.h"

namespace qen {

enum class RoundEffect : std::uint32_t {
    None = 0,
    BlocksAll = 1,
    BlocksPhysical = 2,
    BlocksMagic = 4,
    BlocksSkills = 8,
    HitsHarder = 16,
    HealsOnMiss = 32,
    FadingNotes = 64,
    WavyLanes = 128,
};

class RoundSkillState {
public:
    using RemoveType = RoundSkill::RemoveType;

    /// The skill is the monster's, which must outlive this.
    explicit RoundSkillState(MonsterInfo& monster) : m_monster(monster) {}

    const RoundSkill& skill() const { return m_monster.roundSkill; }
    /// What the skill does when it runs, and whether it does so now.
    RoundEffect effect() const { return static_cast<RoundEffect>(skill().effectType); }
    bool isActive() const { return skill().active; }
    bool does(RoundEffect what) const { return isActive() && effect() == what; }
    bool blocks(const Damage& hit) const;
    LaneMode laneMode() const;
    int progress() const { return m_progress.getInt(); }

    void startMonsterRoundSkill();
    void stopMonsterRoundSkill();
    /// Sets the progress if this is what breaks the running skill, and breaks it if that is enough.
    void checkRoundSkillRemove(int value, RemoveType type);
    void advance(int amount, RemoveType type) { checkRoundSkillRemove(progress() + amount, type); }

private:
    MonsterInfo& m_monster;
    EncryptInt m_progress;
};

} // namespace qen
