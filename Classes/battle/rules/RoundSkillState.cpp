/*
 * Switches the monster's round skill on and off and answers what it currently blocks or distorts.
 * The running flag and the damage boost live in the monster itself, where the damage formulas read
 * the boost; only the progress is kept here.
 */
#include "battle/rules/RoundSkillState.h"

namespace qen {

bool RoundSkillState::blocks(const Damage& hit) const
{
    return does(RoundEffect::BlocksAll) || (does(RoundEffect::BlocksSkills) && hit.isSkill) ||
           (does(RoundEffect::BlocksPhysical) && hit.kind == Damage::PlayerPhysical) ||
           (does(RoundEffect::BlocksMagic) && hit.kind == Damage::PlayerMagic);
}

LaneMode RoundSkillState::laneMode() const
{
    if (does(RoundEffect::FadingNotes))
        return LaneMode::Fading;
    return does(RoundEffect::WavyLanes) ? LaneMode::Wavy : LaneMode::Normal;
}

void RoundSkillState::startMonsterRoundSkill()
{
    m_monster.roundSkill.active = true;
    m_progress = 0;
    // does() needs the active flag, so this follows setting it.
    if (does(RoundEffect::HitsHarder))
        m_monster.effect17 = skill().effectValue;
}

void RoundSkillState::stopMonsterRoundSkill()
{
    // Must come before the flag is cleared, or does() would be false and the boost would stay.
    if (does(RoundEffect::HitsHarder))
        m_monster.effect17 = 0;
    m_monster.roundSkill.active = false;
}

void RoundSkillState::checkRoundSkillRemove(int value, RemoveType type)
{
    if (!isActive() || type != skill().removeType)
        return;
    m_progress = value;
    if (value >= skill().removeValue)
        stopMonsterRoundSkill();
}

} // namespace qen
