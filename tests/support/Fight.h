// Gets a logged-in game into a battle without the hub's screens, for tests and measurements of the battle itself.
#pragma once

#include "core/GameManager.h"
#include "core/download/InstalledPackages.h"
#include "core/screen/SceneManager.h"
#include "data/StaticData.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "tools/drive/LanePlayer.h"

#include <filesystem>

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

/// Puts a file of a test's own in place of what the stage's package brought, as though the server had sent it so: the
/// game takes it for installed, and does not fetch the package again.
inline void installInstead(const std::string& file, const std::string& content)
{
    Files::write(Files::writablePath(file), content);
    InstalledPackages::writeRecord(Files::writableDir(), std::filesystem::path(file).stem().string(),
                                   {{file, content.size(), md5Of(content)}});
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
