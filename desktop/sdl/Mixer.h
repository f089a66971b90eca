// The audio device: music and effects through SDL_mixer, with the battle's song mixed in on the device's thread.
#pragma once

#include "engine/io/Sound.h"

#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qen {

class Mixer final : public SoundBackend {
public:
    /// Null, with the reason in the log, when there is no device to play on.
    static std::unique_ptr<Mixer> open();

    /// Takes over the device that open() has opened.
    Mixer();
    ~Mixer() override;

    /// Decodes one effect ahead of its use. Decoding holds up the device, so it must not wait for a battle.
    void warmUp();
    /// The 16-bit values between a pull of the song and the ear.
    static int queuedValues();
    void setSongVolume(float volume);

    void playMusic(const std::string& path, bool loop) override;
    void stopMusic() override;
    bool isMusicPlaying() override;
    void setMusicPaused(bool paused) override;
    void setMusicVolume(float volume) override;
    void playEffect(const std::string& path) override;
    void setEffectsPaused(bool paused) override;
    void setEffectsVolume(float volume) override;

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    static void mixSong(void* mixer, Uint8* output, int byteCount);
    Mix_Chunk* effect(const std::string& path);

    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> m_music{nullptr, Mix_FreeMusic};
    std::map<std::string, Effect> m_effects;
    std::vector<std::string> m_coldEffects;
    std::atomic<int> m_songVolume = MIX_MAX_VOLUME;
};

} // namespace qen
