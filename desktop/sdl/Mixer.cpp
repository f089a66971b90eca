/*
 * Plays music and effects on SDL_mixer's own channels and adds the battle's song on top, pulled
 * from MusicStream in a callback on the device's thread. Effects are decoded once per path and
 * kept until the mixer is destroyed. The song's volume is atomic because the game sets it while
 * the callback reads it. The device must be open before the constructor runs, and the destructor
 * closes it.
 */
#include "desktop/sdl/Mixer.h"

#include "core/audio/MusicStream.h"
#include "engine/io/Files.h"
#include "engine/io/Log.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>

namespace qen {
namespace {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;
/// 12 ms: short enough for a tap's sound to feel immediate, long enough not to crackle.
constexpr int BufferFrames = 512;
constexpr int EffectVoices = 32;
constexpr int AnyVoice = -1;
constexpr int EveryVoice = -1;

// Gives SDL_mixer's scale of 0 to 128: 0.5 becomes 64. The clamp matters below zero too, where
// SDL_mixer would take -1 as a question and change nothing.
int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

std::vector<std::string> packagedEffects()
{
    std::vector<std::string> paths;
    // With the error code, a directory that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(Files::resourceDir(), error))
        if (const std::string name = file.path().filename(); name.starts_with("ef_") && name.ends_with(".mp3"))
            paths.push_back(Files::resourcePath(name));
    return paths;
}

} // namespace

std::unique_ptr<Mixer> Mixer::open()
{
    constexpr int NoFormatChanges = 0;
    // As no format changes are allowed, SDL converts for the device if it must, and mixSong can
    // count on 16-bit stereo.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
        Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, Channels, BufferFrames, nullptr, NoFormatChanges) == 0)
        return std::make_unique<Mixer>();
    Log::warning("playing without sound: {}", SDL_GetError());
    return nullptr;
}

Mixer::Mixer() : m_coldEffects(packagedEffects())
{
    MusicStream::getInstance(); // Made here, not on the device's thread.
    Mix_AllocateChannels(EffectVoices);
    Mix_SetPostMix(mixSong, this);
    Sound::setBackend(this);
}

Mixer::~Mixer()
{
    // Nothing may call in while things are taken down: first the game loses the backend, then the
    // device's thread its callback. Music and chunks must be freed before the library closes.
    Sound::setBackend(nullptr);
    Mix_SetPostMix(nullptr, nullptr);
    m_music.reset();
    m_effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Mixer::warmUp()
{
    if (m_coldEffects.empty())
        return;
    // Called only to fill the cache. A path that was already played costs just a lookup.
    effect(m_coldEffects.back());
    m_coldEffects.pop_back();
}

// 2 * 512 * 2 = 2048 values, or about 23 ms of stereo at 44100 Hz.
int Mixer::queuedValues()
{
    // The buffer that was just filled waits behind the one being played.
    return 2 * BufferFrames * Channels;
}

void Mixer::setSongVolume(float volume)
{
    m_songVolume = mixerVolume(volume);
}

void Mixer::mixSong(void* mixer, Uint8* output, int byteCount)
{
    const int volume = static_cast<Mixer*>(mixer)->m_songVolume;
    std::array<std::int16_t, BufferFrames * Channels> song;
    for (std::span<Uint8> rest(output, byteCount); !rest.empty();) {
        // A full buffer of 2048 bytes is 1024 values, exactly the array's size. A larger one takes
        // more turns.
        const auto room = std::span(song).first(std::min(song.size(), rest.size() / sizeof(std::int16_t)));
        const int values = MusicStream::getInstance().getDecodeData(room);
        // Without song data the rest of the output keeps the music and effects already mixed into
        // it.
        if (values <= 0)
            return;
        const auto bytes = static_cast<Uint32>(values * sizeof(std::int16_t));
        SDL_MixAudioFormat(rest.data(), reinterpret_cast<const Uint8*>(song.data()), AUDIO_S16SYS, bytes, volume);
        // Moves on only by what was decoded, so a short answer is followed by another pull.
        rest = rest.subspan(bytes);
    }
}

void Mixer::playMusic(const std::string& path, bool loop)
{
    constexpr int Forever = -1;
    // The new file is loaded before the old music is freed, and freeing it stops it. After a
    // failed load there is silence, not the old tune.
    m_music.reset(Mix_LoadMUS(path.c_str()));
    if (!m_music || Mix_PlayMusic(m_music.get(), loop ? Forever : 1) != 0)
        Log::missing("sound", path);
}

void Mixer::stopMusic()
{
    m_music.reset();
}

bool Mixer::isMusicPlaying()
{
    return Mix_PlayingMusic() != 0;
}

void Mixer::setMusicPaused(bool paused)
{
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}

void Mixer::setMusicVolume(float volume)
{
    Mix_VolumeMusic(mixerVolume(volume));
}

Mix_Chunk* Mixer::effect(const std::string& path)
{
    // The entry is made before loading and stays null if that fails, so a missing file is tried
    // and logged only once.
    const auto [entry, isNew] = m_effects.try_emplace(path, nullptr, Mix_FreeChunk);
    if (isNew) {
        entry->second.reset(Mix_LoadWAV(path.c_str()));
        if (!entry->second)
            Log::missing("sound", path);
    }
    return entry->second.get();
}

void Mixer::playEffect(const std::string& path)
{
    // When all 32 voices are busy, SDL_mixer finds no free channel and this sound is dropped.
    if (Mix_Chunk* chunk = effect(path))
        Mix_PlayChannel(AnyVoice, chunk, 0);
}

void Mixer::setEffectsPaused(bool paused)
{
    paused ? Mix_Pause(EveryVoice) : Mix_Resume(EveryVoice);
}

void Mixer::setEffectsVolume(float volume)
{
    Mix_Volume(EveryVoice, mixerVolume(volume));
}

} // namespace qen
