// qen: the game in a window.
#include "data/InfoMap.h"
#include "desktop/sdl/DesktopApp.h"
#include "desktop/standalone/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <stdexcept>

namespace {

std::string usualDataDir()
{
    // A variable that is set but empty counts as unset. Without HOME as well, the path becomes
    // relative to the working directory: ./.local/share/qen.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        return fmt::format("{}/qen", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/qen", home ? home : ".");
}

std::uint64_t freshSeed()
{
    // The distribution draws from the device as often as it takes to fill 64 bits, since one draw
    // commonly gives 32.
    std::random_device entropy;
    return std::uniform_int_distribution<std::uint64_t>()(entropy);
}

/// SDL's own message box on X11 keeps a line as long as it is, however wide the screen.
std::string wrapped(const std::string& text)
{
    // Counted in bytes, so text with multi-byte letters breaks after fewer visible characters.
    constexpr std::size_t Columns = 60;
    std::string lines;
    std::size_t lineStart = 0;
    for (std::size_t wordStart = 0; wordStart < text.size();) {
        const std::size_t wordEnd = std::min(text.find(' ', wordStart), text.size());
        // A word from 55 to 63 on a line that began at 0 would reach past 60, so it starts the
        // next line. The first word of a line is never moved, which leaves a word longer than 60
        // whole.
        if (wordStart > lineStart && wordEnd - lineStart > Columns) {
            // The last character is the space that followed the previous word, so the text keeps
            // its length.
            lines.back() = '\n';
            lineStart = wordStart;
        }
        lines.append(text, wordStart, wordEnd - wordStart);
        if (wordEnd < text.size())
            lines += ' ';
        // After the last word this lies past the end of the text and stops the loop.
        wordStart = wordEnd + 1;
    }
    return lines;
}

/// A player who started the game from a desktop sees no standard error: a window of its own tells why it did not
/// start. True when the player asks to try again.
bool tellWhy(const qen::StartFailure& failure)
{
    using qen::text;
    enum Button { Quit, TryAgain };
    qen::InfoMap::getInstance().loadSet("InfoMapLocal.csv", true);
    const std::string message = wrapped(text(failure.key, failure.argument));
    const std::string title = text("start_title");
    const std::string tryAgain = text("start_try_again");
    const std::string quit = text("start_quit");
    fmt::print(stderr, "qen: {}\n{}\n", failure.what(), message);

    // Buttons and box hold bare pointers into the strings above, which must live until the box
    // closes. Quit comes first because a count of 1 shows only the first button.
    std::array buttons{
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, Quit, quit.c_str()},
        SDL_MessageBoxButtonData{SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, TryAgain, tryAgain.c_str()},
    };
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR,
                                 .window = nullptr,
                                 .title = title.c_str(),
                                 .message = message.c_str(),
                                 .numbuttons = failure.mayTryAgain ? 2 : 1,
                                 .buttons = buttons.data(),
                                 .colorScheme = nullptr};
    int pressed = Quit;
    // A box that cannot be shown counts as Quit, so main does not retry forever unseen.
    return SDL_ShowMessageBox(&box, &pressed) == 0 && pressed == TryAgain;
}

} // namespace

int main(int argc, char** argv)
{
    qen::LaunchOptions options{.dataDir = usualDataDir(), .seed = freshSeed()};
    CLI::App commandLine("QEN, a rhythm role-playing game. Click to tap; in battle D, F, J and K play the lanes.");
    options.declare(commandLine);
    // On a bad argument or a request for help this returns from main, before any window is opened.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        for (;;) {
            try {
                // The app is a temporary: unwinding has destroyed it, window and SDL included,
                // before tellWhy opens its box. Another try builds everything anew from the same
                // options.
                qen::DesktopApp(options).run();
                return EXIT_SUCCESS;
            } catch (const qen::StartFailure& failure) {
                if (!tellWhy(failure))
                    return EXIT_FAILURE;
            }
        }
    } catch (const std::runtime_error& error) {
        // Errors that are no StartFailure, such as a missing display reported by Window, end here
        // without a box or another try.
        fmt::print(stderr, "qen: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
