// The text table, and its texts as patterns for arguments that they may not expect.
#include "data/InfoMap.h"
#include "data/csv/Cells.h"
#include "tests/fuzz/Fuzzer.h"

#include <limits>

namespace qen {
namespace {

void fillIn(std::string_view pattern)
{
    constexpr std::size_t MostGrowth = 400;
    // The bound grows with the pattern, so an empty pattern has to give an empty text whatever the
    // arguments are.
    const auto staysSmall = [&](const std::string& filled) { promise(filled.size() <= pattern.size() * MostGrowth); };
    staysSmall(formatText(pattern));
    staysSmall(formatText(pattern, std::numeric_limits<int>::min(), "Aria", 1e30));
    // The argument types change places between the calls, so one placeholder meets text, whole
    // numbers and fractions in turn.
    staysSmall(formatText(pattern, "", std::numeric_limits<std::uint64_t>::max(), -0.5));
    staysSmall(formatText(pattern, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<std::int64_t>::min()));
}

} // namespace

void fuzz(std::string_view input)
{
    asFile(input, "InfoMap.csv");
    InfoMap::getInstance().loadSet("InfoMap.csv", false);
    // The part before the first comma is looked up as the key; without a comma, find gives npos
    // and the whole line is taken.
    for (const std::string_view line : splitByChar(input, '\n'))
        fillIn(text(line.substr(0, line.find(','))));
}

} // namespace qen
