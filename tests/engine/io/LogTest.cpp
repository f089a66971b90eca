/*
 * Checks that UTF-8 decoding refuses malformed bytes and that logged text from outside stays on
 * one line with its odd characters made visible.
 */
#include "engine/io/Log.h"
#include "engine/io/Utf8.h"

#include <gmock/gmock.h>

#include <vector>

namespace qen {
namespace {

TEST(Utf8, ReadsOnlyWellFormedCharacters)
{
    // The refused cases include stray or cut sequences, overlong spellings of a slash, the
    // surrogate D800, and a code just above 10FFFF.
    const std::pair<std::string_view, std::optional<char32_t>> cases[] = {
        {"A", 'A'},
        {"\xC3\xA9", 0xE9},
        {"\xE8\x8A\x82", 0x8282},
        {"\xF0\x9F\x8E\xB5", 0x1F3B5},
        {"", std::nullopt},
        {"\x80", std::nullopt},
        {"\xC3", std::nullopt},
        {"\xC3(", std::nullopt},
        {"\xC0\xAF", std::nullopt},
        {"\xE0\x80\xAF", std::nullopt},
        {"\xF0\x80\x80\xAF", std::nullopt},
        {"\xED\xA0\x80", std::nullopt},
        {"\xF4\x90\x80\x80", std::nullopt},
        {"\xFF", std::nullopt},
    };
    for (const auto& [text, code] : cases) {
        const auto character = Utf8::first(text);
        EXPECT_EQ(character ? std::optional(character->code) : std::nullopt, code) << testing::PrintToString(text);
    }
}

TEST(Log, WritesWhatCameFromOutsideOnOneLineAsItReads)
{
    std::vector<std::string> lines;
    // The sink refers to the local lines, so it is taken back before the test ends.
    Log::setSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    Log::info("open {}", "http://host/update\nrc err 31\r");
    Log::warning("nickname {}", "Ann\u202Etxt.exe\x1B[2J\\n\xC0\xAF\u0085");
    Log::info("{} on {}", "節奏", "Jaz");
    Log::setSink({});

    EXPECT_THAT(lines, testing::ElementsAre(R"(open http://host/update\nrc err 31\r)",
                                            R"(nickname Ann\u{202E}txt.exe\x1B[2J\\n\xC0\xAF\u{0085})", "節奏 on Jaz"));
}

} // namespace
} // namespace qen
