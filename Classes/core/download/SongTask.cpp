/*
 * Builds the download order for one song or chart package, from the server addresses of the login
 * data and the version installed now.
 */
#include "core/download/SongTask.h"

#include "core/Utility.h"
#include "core/platform/LoginData.h"
#include "engine/io/Files.h"

#include <fmt/format.h>

namespace qen {

AssetsManagerEx::DownLoadInfo songTask(const std::string& name, std::string_view kind)
{
    const LoginData& login = LoginData::getInstance();
    // The time in the query makes the address differ between calls, so a cache keyed by it holds
    // no match.
    return {.packageUrl = fmt::format("{}{}.zip?rand={}", login.getDMData(), name, Utility::getUnixTime()),
            .versionUrl = login.getDMDataVer() + name,
            .storagePath = Files::writableDir(),
            .name = name,
            .installedVersion = AssetsManagerEx::getLocalFileVersion(name),
            .kind = kind};
}

} // namespace qen
