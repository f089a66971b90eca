// A configuration in which every table is the input, loaded and then used as at a login.
#include "data/StaticData.h"
#include "data/player/DataManager.h"
#include "tests/fuzz/Fuzzer.h"

#include <filesystem>

namespace qen {
namespace {

bool linkEveryTableTo(const std::string& file)
{
    // Gives every file name in the table directory a link to the one input file. create_symlink
    // throws if the link exists already, so this can run only once for a writable folder.
    for (const auto& table : std::filesystem::directory_iterator(QEN_TABLES))
        std::filesystem::create_symlink(file, Files::writablePath(table.path().filename().string()));
    return true;
}

/// Has one of everything that the tables know first.
Json::Value initReply()
{
    Json::Value reply;
    Json::Value& data = reply["data"];
    data["points"][0]["code"] = std::to_string(tables().m_pointNormalMap.front().code);
    // Activity points go in by the record's map, the other entries by its code.
    data["activityPoints"][0]["code"] = std::to_string(tables().m_pointActivityMap.front().map);
    data["skills"][0]["code"] = std::to_string(tables().m_skillMap.front().code);
    data["equipments"][0]["code"] = std::to_string(tables().m_equipmentMap.front().code);
    data["equipments"][1]["code"] = std::to_string(tables().m_equipmentMap.back().code);
    return reply;
}

} // namespace

void fuzz(std::string_view input)
{
    const std::string file = asFile(input);
    // The links are made for the first input only and keep naming the path that asFile returned
    // then, so later inputs reach the tables only through that same path.
    [[maybe_unused]] static const bool linked = linkEveryTableTo(file);
    StaticData::getInstance().loadData();

    DataManager player;
    // The reply takes its codes from the tables just loaded, so loadData has to come first.
    promise(player.appendInitData(initReply()));
    player.setLevelInfo4Combat(&tables().m_pointNormalMap.front(), initReply(), 0, 0);
    DataManager::getSuitDesc(tables().m_equipmentSuitEffectMap.front().qlty, 2, true);
    DataManager::getSuitUpdateDesc(tables().m_equipmentSuitEffectMap.front().qlty);
}

} // namespace qen
