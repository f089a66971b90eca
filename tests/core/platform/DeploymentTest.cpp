#include "data/Deployment.h"

#include "engine/io/Files.h"
#include "tests/support/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace qen {
namespace {

TEST(Deployment, EnvironmentOverridesThePackagedFile)
{
    const TemporaryDirectory resources;
    Files::setResourceDir(resources.path());
    Files::write(resources.path() + "deployment.json", R"({"signingKey": "packaged", "devicePassword": "111111"})");
    setenv("QEN_SIGNING_KEY", "overridden", 1);
    unsetenv("QEN_DEVICE_PASSWORD");

    const Deployment deployment;
    EXPECT_EQ(deployment.signingKey, "overridden");
    EXPECT_EQ(deployment.devicePassword, "111111");
}

} // namespace
} // namespace qen
