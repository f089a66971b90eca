// Gets a logged-in game into a battle without the hub's screens, for tests and measurements of the battle itself.
#pragma once

#include "core/GameManager.h"
#include "core/screen/SceneManager.h"
#include "data/StaticData.h"
#include "tools/drive/LanePlayer.h"

namespace qen::drive {

/// Has the server prepare the stage, and sets the fight up. It may be changed in the player's state before it starts.
inline void prepareFight(Driver& driver, int stage)
{
    bool isPrepared = false;
    Request("point.prepare").param("code", stage).send([&](const Reply& reply) {
        // With a grade the stage counts as won before, and has no dialogues.
        player().setLevelInfo4Combat(tables().getPointByCode(stage), reply.data(), 1, 0);
        isPrepared = true;
    });
    if (!driver.waitUntil([&] { return isPrepared; }))
        throw Failure("the stage was not prepared");
}

inline void loadSong()
{
    const LevelInfo& level = player().m_levelInfo;
    scenes().replaceScene("SongLoadScene", SongLoadArgs{level.songId, level.songKeyId}.boxed());
}

/// Returns at the start of the battle's intro.
inline std::shared_ptr<GameScene> startFight(Driver& driver)
{
    loadSong();
    if (!driver.waitUntil([] { return runningBattle() != nullptr; }))
        throw Failure("the battle did not start");
    return runningBattle();
}

} // namespace qen::drive
