// Background music and sound effects by resource name. The host supplies the backend that plays them; without one the
// game is silent, and a missing file is reported all the same.
#pragma once

#include <string>
#include <string_view>

namespace qen {

/// Called on the main thread only, with the full paths of files that exist.
class SoundBackend {
public:
    virtual ~SoundBackend() = default;

    virtual void playMusic(const std::string& path, bool loop) = 0;
    virtual void stopMusic() = 0;
    /// False once the music has ended or was stopped.
    virtual bool isMusicPlaying() = 0;
    virtual void setMusicPaused(bool paused) = 0;
    virtual void setMusicVolume(float volume) = 0;

    virtual void playEffect(const std::string& path) = 0;
    virtual void setEffectsPaused(bool paused) = 0;
    virtual void setEffectsVolume(float volume) = 0;
};

namespace Sound {

enum class Repeat {
    Once,
    Loop,
};

/// The backend must live until it is replaced; null silences the game.
void setBackend(SoundBackend* backend);

/// Replaces whatever music plays.
void playMusic(std::string_view name, Repeat repeat);
void stopMusic();
bool isMusicPlaying();
/// The name of the music last started; empty after stopMusic().
const std::string& currentMusic();
void pauseMusic();
void resumeMusic();
/// Volumes run from 0 to 1.
void setMusicVolume(float volume);

void playEffect(std::string_view name);
void pauseAllEffects();
void resumeAllEffects();
void setEffectsVolume(float volume);

} // namespace Sound
} // namespace qen
