/*
 * Turns refusal codes into alerts and hands a prepared fight over to the loading screen.
 * startFight uses the same alerts when the stage is unknown or the prepared data is null.
 */
#include "hub/stages/FightStart.h"

#include "core/BattleArgs.h"
#include "core/GameManager.h"
#include "core/Roles.h"
#include "core/dialog/Alerts.h"
#include "core/screen/SceneManager.h"
#include "data/InfoMap.h"
#include "data/StaticData.h"

namespace qen {
namespace {

const char* textKeyOf(FightRefusal refusal)
{
    switch (refusal) {
    case FightRefusal::PowerLack: return "powerLack";
    case FightRefusal::BagLack: return "bagLack";
    case FightRefusal::StageLocked: return "thisPointUnlock";
    case FightRefusal::TryLack: return "tryLack";
    case FightRefusal::WrongData: return "torrentWrong";
    case FightRefusal::LevelLack: return "levelLack";
    case FightRefusal::TimeLack: return "timeLack";
    }
    // Reached by a value made from an unlisted code, such as 600. showFightRefusal then answers
    // false, and showRefusal falls back to a toast.
    return nullptr;
}

} // namespace

bool showFightRefusal(FightRefusal refusal)
{
    const char* key = textKeyOf(refusal);
    if (key)
        showAlertDialog(text(key), refusal == FightRefusal::BagLack ? AlertBagFull : AlertToast);
    return key != nullptr;
}

void startFight(const FightStart& fight, JsonView prepared)
{
    const PointBase* stage = tables().getPointByCode(fight.stageCode);
    if (!stage || prepared.isNull()) {
        showFightRefusal(FightRefusal::WrongData);
        return;
    }
    player().setLevelInfo4Combat(stage, prepared, fight.grade, fight.defenderId);
    // The hub changes to the return layer before the scene is replaced, so that layer is in place
    // when the fight is over.
    hub().replaceLayer(fight.returnLayer);
    scenes().replaceScene("SongLoadScene", SongLoadArgs{stage->songId, stage->songKeyId}.boxed());
}

} // namespace qen
