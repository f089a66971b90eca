// qen-campaign [SEED]: plays the whole game as a new hero, from an empty data folder. See docs/testing.md.
#include "data/csv/Cells.h"
#include "tests/support/TemporaryDirectory.h"
#include "tools/campaign/Campaign.h"
#include "tools/drive/Stage.h"

#include <fmt/format.h>

int main(int argc, char** argv)
{
    using namespace qen;
    const TemporaryDirectory directory;
    LaunchOptions options{.dataDir = directory.path()};
    options.seed = argc > 1 ? toInt(argv[1]) : 1;

    drive::Driver driver(options);
    try {
        campaign::Campaign(driver).play();
    } catch (const drive::Failure& failure) {
        fmt::print(stderr, "{}\n{}\n", drive::Stage::describe(), failure.what());
        return EXIT_FAILURE;
    }
}
