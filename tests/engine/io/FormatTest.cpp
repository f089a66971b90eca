/*
 * Checks printf-style formatting with typed arguments, where a pattern that does not suit its
 * arguments comes back unchanged.
 */
#include "engine/io/Format.h"

#include <gtest/gtest.h>

namespace qen {
namespace {

TEST(Format, FillsPrintfPlaceholders)
{
    EXPECT_EQ(formatText("%s has %d/%02d", std::string("Mio"), -3, 7), "Mio has -3/07");
    // A surplus argument is ignored, and the text after %% is not read as a placeholder.
    EXPECT_EQ(formatText("+%.1f%% for 1000 s *", 12.5F, "unused"), "+12.5% for 1000 s *");
    EXPECT_EQ(formatText("%llu %lld", ~std::uint64_t{0}, std::int64_t{1} << 40), "18446744073709551615 1099511627776");
    EXPECT_EQ(formatText("%2$s %1$d %%1000", 1, "a"), "a 1 %1000");
}

TEST(Format, LeavesATextThatDoesNotFitUnformatted)
{
    // With 5 and "text" given, "%d %s %d" lacks a third argument and "%s" meets a number.
    for (const char* pattern :
         {"%s", "%f", "%d %d", "%d %s %d", "%n", "%d%", "%y", "%999999999d", "%.99999d", "%*d", "%9$d"})
        EXPECT_EQ(formatText(pattern, 5, "text"), pattern);
}

} // namespace
} // namespace qen
