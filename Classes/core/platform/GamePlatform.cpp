/*
 * Holds the platform's settings and passes the game's calls on to the host. The settings come from
 * the last row of a table, and live with the last payment id in variables of this file, shared by
 * all callers. Load the table before asking for the platform id or the switches: until then the id
 * is empty. Most other calls go straight to the current Host.
 */
#include "core/platform/GamePlatform.h"

#include "core/platform/CUnionSDK.h"
#include "core/platform/Host.h"
#include "data/csv/CSVReader.h"
#include "data/csv/Cells.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

#include <cstdlib>
#include <utility>

namespace qen {
namespace {

GamePlatform::PlatInfo platInfo;
std::string roleId;
int lastPayId = 0;

} // namespace

void GamePlatform::loadFile()
{
    const CSVReader file(Files::resourcePath("PlatInfo.csv"));
    if (file.getData().empty())
        return Log::missing("table", "PlatInfo.csv");
    setPlatInfo(file.getData().back());
}

// A row of the wrong length is logged but still used: missing cells become empty, which atoi reads
// as 0, so their switches are off, and extra cells are cut. This replaces an id given earlier
// through setPlatformID.
void GamePlatform::setPlatInfo(std::vector<std::string> row)
{
    constexpr std::size_t Cells = 3;
    if (row.size() != Cells)
        Log::warning("jni/../../Classes/GamePlatform function:{} line:{}", __func__, __LINE__);
    row.resize(Cells);
    platInfo = {row[0], std::atoi(row[1].c_str()) != 0, std::atoi(row[2].c_str()) != 0};
}

const std::string& GamePlatform::getPlatformID()
{
    return platInfo.platformId;
}

void GamePlatform::setPlatformID(std::string id)
{
    platInfo.platformId = std::move(id);
}

std::int64_t GamePlatform::serverId(int areaId)
{
    // Platform 12 and area 34 give 120034. Ids stay distinct only while areas lie between 0 and
    // 9999; the product is widened first so that it cannot overflow an int.
    return std::int64_t{toInt(getPlatformID())} * 10000 + areaId;
}

bool GamePlatform::isUpdateEnable()
{
    return platInfo.updateEnabled;
}

bool GamePlatform::showUserCenter()
{
    return platInfo.userCenter;
}

void GamePlatform::setRoleID(std::string id)
{
    roleId = std::move(id);
}

int GamePlatform::getLastPayID()
{
    return lastPayId;
}

void GamePlatform::setClassName(const std::string& classPath)
{
    Host::current().setClassName(classPath);
}

void GamePlatform::sendMessage(HostMessage message)
{
    Host::current().sendMessage(static_cast<int>(message));
}

void GamePlatform::login3Platform()
{
    sendMessage(HostMessage::StartPlatformLogin);
}

bool GamePlatform::callOnStartGame()
{
    return Host::current().callOnStartGame();
}

void GamePlatform::callEnterGame(const std::string& report)
{
    Host::current().callEnterGame(report);
}

void GamePlatform::callLevelUp(int level)
{
    Host::current().callLevelUp(level);
}

void GamePlatform::onUserCenter()
{
    Host::current().onUserCenter();
}

void GamePlatform::pay(int productId, int amount, const std::string& name, const std::string& orderText)
{
    // Stored before the host is called, so the id is already there if the host asks for it during
    // the payment. It is kept until the next payment, whatever the outcome.
    lastPayId = productId;
    Host::current().pay(productId, amount, name, orderText);
}

void GamePlatform::platformExit()
{
    if (isUnionSdk())
        unionsdk::CUnionSDK::doDestory();
}

std::string GamePlatform::getMac()
{
    return Host::current().getMac();
}

std::string GamePlatform::getStrGameVersion()
{
    return Host::current().getStrAppVersion();
}

void GamePlatform::openURL(const std::string& url)
{
    Host::current().openURL(url);
}

void GamePlatform::notifyPhone(const std::string& title, const std::string& content, int epochSecond)
{
    Host::current().notifyPhone(title, content, epochSecond);
}

void GamePlatform::cancleNotify()
{
    Host::current().cancleNotify();
}

} // namespace qen
