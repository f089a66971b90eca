/*
 * Turns resource names into full paths and hands them to whichever backend is set, a silent one
 * until the host supplies its own. A name whose file is missing is logged and never reaches the
 * backend. The name of the music is kept here and not in the backend, so playMusic() and
 * stopMusic() change both together.
 */
#include "engine/io/Sound.h"

#include "engine/io/Files.h"
#include "engine/io/Log.h"

#include <optional>

namespace qen::Sound {
namespace {

/// Plays nothing: looping music goes on for ever, any other is over at once.
class Silence final : public SoundBackend {
    void playMusic(const std::string&, bool loop) override { m_looping = loop; }
    void stopMusic() override { m_looping = false; }
    bool isMusicPlaying() override { return m_looping; }
    void setMusicPaused(bool) override {}
    void setMusicVolume(float) override {}
    void playEffect(const std::string&) override {}
    void setEffectsPaused(bool) override {}
    void setEffectsVolume(float) override {}

    bool m_looping = false;
};

Silence silence;
SoundBackend* backend = &silence;
std::string musicName;

std::optional<std::string> find(std::string_view name)
{
    std::string path = Files::resourcePath(name);
    if (Files::exists(path))
        return path;
    Log::missing("sound", name);
    return std::nullopt;
}

} // namespace

void setBackend(SoundBackend* newBackend)
{
    // Only calls made from now on reach the new backend.
    backend = newBackend ? newBackend : &silence;
}

void playMusic(std::string_view name, Repeat repeat)
{
    const auto path = find(name);
    // A missing file ends the old music too, and currentMusic() turns empty.
    if (!path)
        return stopMusic();
    musicName = name;
    backend->playMusic(*path, repeat == Repeat::Loop);
}

void stopMusic()
{
    musicName.clear();
    backend->stopMusic();
}

bool isMusicPlaying()
{
    return backend->isMusicPlaying();
}

// The reference follows every later change of music, so a caller that wants to remember a name
// must copy it.
const std::string& currentMusic()
{
    return musicName;
}

void pauseMusic()
{
    backend->setMusicPaused(true);
}

void resumeMusic()
{
    backend->setMusicPaused(false);
}

void setMusicVolume(float volume)
{
    backend->setMusicVolume(volume);
}

void playEffect(std::string_view name)
{
    if (const auto path = find(name))
        backend->playEffect(*path);
}

void pauseAllEffects()
{
    backend->setEffectsPaused(true);
}

void resumeAllEffects()
{
    backend->setEffectsPaused(false);
}

void setEffectsVolume(float volume)
{
    backend->setEffectsVolume(volume);
}

} // namespace qen::Sound
