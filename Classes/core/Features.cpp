/*
 * Decides whether a feature is open by holding its threshold against the hero's level or, for two
 * features, against a tutorial step. isSystemOpen asks isOpen and puts the threshold into the
 * toast for a closed feature; both take the number from unlockThreshold.
 */
#include "core/Features.h"

#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/dialog/Alerts.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"

namespace qen {
namespace {

constexpr int StepAfterStory = 102;

bool isOpen(Feature feature)
{
    const int threshold = unlockThreshold(feature);
    switch (feature) {
    // The combat skip opens on the threshold step itself, the talents only after it: with a limit
    // of 5, step 5 is still closed.
    case Feature::SkipGuideCombat: return guide().stepIdEx() >= threshold;
    case Feature::Talent: return guide().stepId() > threshold;
    default: return player().attribute("level").asInt() >= threshold;
    }
}

} // namespace

int unlockThreshold(Feature feature)
{
    static const std::map<Feature, std::string> settings = {
        {Feature::Talent, "TalentEnterLimit"},
        {Feature::SkillUp, "SkillUpLimit"},
        {Feature::Lottery, "LotteryLevelLimit"},
        {Feature::Exchange, "ExchangeLevelLimit"},
        {Feature::ActivityRank, "challengeLevelLimit"},
        {Feature::Challenge, "BattleLevelLimit"},
        {Feature::Sweep, "SkipLevelLimit"},
        {Feature::GradeUp, "GradeUpLevelLimit"},
        {Feature::HuntSoul, "HuntSoulLevelLimit"},
        {Feature::HardLevel, "HardLevelLevelLimit"},
        {Feature::ActivityLevel, "ActivityLevelLevelLimit"},
        {Feature::Suit, "SuitLevelLimit"},
    };
    // SkipGuideCombat has no entry in the map and must be caught first, since at() throws for a
    // missing key.
    return feature == Feature::SkipGuideCombat ? StepAfterStory : tables().intSetting(settings.at(feature));
}

bool isSystemOpen(Feature feature, std::string_view textKey)
{
    const bool open = isOpen(feature);
    if (!open && !textKey.empty())
        toast(text(textKey, unlockThreshold(feature)));
    return open;
}

} // namespace qen
