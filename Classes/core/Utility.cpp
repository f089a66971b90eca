/*
 * Forwards to the clock, the music stream and the host, and adds a text replacement of its own.
 */
#include "core/Utility.h"

#include "core/audio/MusicStream.h"
#include "core/audio/SongDecoder.h"
#include "core/platform/Host.h"
#include "engine/io/Clock.h"

namespace qen::Utility {

std::int64_t getUnixTime()
{
    return Clock::wallMs();
}

std::string replaceSubString(std::string text, std::string_view pattern, std::string_view substitute)
{
    // An empty pattern matches at every position, so the loop below would never end.
    if (pattern.empty())
        return text;
    // The search resumes behind the inserted text: replacing "a" with "aa" turns "ba" into "baa"
    // and stops there.
    for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + substitute.size()))
        text.replace(at, pattern.size(), substitute);
    return text;
}

std::string replaceName(std::string name)
{
    return name;
}

bool canPlayBackgroundMusic(const std::string& path)
{
    return static_cast<bool>(SongDecoder(path));
}

void playBackgroundMusic(const std::string& path)
{
    // The host's minimum buffer size limits each pull and is also what the music clock subtracts
    // as pulled but not yet heard.
    MusicStream::getInstance().play(path, Host::current().getMinBufferSize());
}

void stopBackgroundMusic()
{
    MusicStream::getInstance().stop();
}

void pauseBackgroundMusic()
{
    MusicStream::getInstance().pause();
}

void resumeBackgroundMusic()
{
    MusicStream::getInstance().resume();
}

bool isBackgroundMusicPlaying()
{
    return MusicStream::getInstance().hasMusicLeft();
}

double getCurrentMusicTime()
{
    return MusicStream::getInstance().time();
}

void setMusicVolume(float volume)
{
    Host::current().setMusicVolume(volume);
}

} // namespace qen::Utility
