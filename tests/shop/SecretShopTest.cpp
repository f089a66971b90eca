// The secret shop with less glitter than the sandbox's veteran ever has.
#include "core/GameManager.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/drive/Driver.h"

#include <gtest/gtest.h>

namespace qen {
namespace {

TEST(SecretShop, AnOfferBeyondThePlayersGlitterSaysSoAndStillAnswersATap)
{
    const TemporaryDirectory directory;
    drive::Driver driver{{.dataDir = directory.path(), .profile = server::Profile::Veteran}};
    for (const char* line : {"login", "tap ui_btn_shop", "tap btn_right", "until btn_secret/new_mark"})
        driver.run(line);

    // The two offers that are always on sale cost 10 and 25 silver.
    player()["attribute"]["whitePowder"] = 20;
    for (const char* line :
         {"tap btn_secret", "until \"Harmony Thread\"~btn_exchange",
          "expect \"Harmony Thread\"~btn_exchange Need silver", "expect \"Honey Tea\"~btn_exchange Buy",
          "tap \"Harmony Thread\"~btn_exchange", "until \"You do not have enough silver glitter.\"", "wait 1",
          "expect \"Harmony Thread\"~btn_exchange Need silver", "state attribute.whitePowder 20"})
        driver.run(line);
}

} // namespace
} // namespace qen
