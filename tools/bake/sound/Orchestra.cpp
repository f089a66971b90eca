/*
 * Plays an arrangement through FluidSynth and returns the finished stereo sound. A player's index
 * in the band is also its MIDI channel, in the events as well as in the synthesiser. A first, dry
 * pass measures each player alone to find the volumes that give the levels asked for; then the
 * notes of all players are merged into one list in time order and rendered together. The result is
 * filtered and faded before it is handed back.
 */
#include "tools/bake/sound/Orchestra.h"

#include <fluidsynth.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace qen::bake {
namespace {

constexpr const char* SoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";
// Seconds rendered after the last tick. The final fade has the same length, so it leaves the music
// before that tick alone.
constexpr double RingTime = 2;
constexpr int MostPlayers = 16;
constexpr int FullValue = 127;

enum Controller { Volume = 7, Pan = 10, ReverbSend = 91 };

struct KeyEvent {
    double seconds;
    int velocity; ///< 0 lets the key go.
    int channel;
    int key;
};

/// Adds a player's notes, keeping the events in order: by time, and at the same time releases first.
void addEvents(std::vector<KeyEvent>& events, const Arrangement& piece, int channel)
{
    const Player& player = piece.band[channel];
    for (const Note& note : player.notes) {
        const double start = piece.secondsAt(note.start + player.delay);
        const int key = note.key + player.octave * 12;
        events.push_back({start, note.velocity, channel, key});
        // Drums get no release and ring for as long as their samples last.
        if (!player.isKit)
            events.push_back({start + piece.secondsAt(note.length) * player.gate, 0, channel, key});
    }
    // A release has velocity 0 and so sorts before a note that starts at the same time. The other
    // way round, a key struck again just as it is let go would fall silent at once. Sorting the
    // whole list lets players be added one by one.
    std::ranges::stable_sort(events, {},
                             [](const KeyEvent& event) { return std::pair(event.seconds, event.velocity); });
}

/// A synthesiser with each player of a band on a channel of its own.
class Synth {
public:
    Synth(const std::vector<Player>& band, int sampleRate, bool withReverb) : m_sampleRate(sampleRate)
    {
        // Settings such as the sample rate are read when the synthesiser is created, so they are
        // all made before that.
        fluid_settings_t* settings = m_settings.get();
        fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
        fluid_settings_setnum(settings, "synth.gain", 1);
        // Unpacking the whole sound font takes many seconds; a band needs a small part of it.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "synth.reverb.active", withReverb);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.62);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.35);
        fluid_settings_setnum(settings, "synth.reverb.width", 1);
        fluid_settings_setnum(settings, "synth.reverb.level", 0.7);
        m_synth.reset(new_fluid_synth(settings));

        const int font = fluid_synth_sfload(m_synth.get(), SoundFont, false);
        if (font == FLUID_FAILED)
            throw std::runtime_error(fmt::format("{} cannot be loaded", SoundFont));
        for (int channel = 0; channel < std::ssize(band); ++channel)
            seat(band[channel], channel, font);
    }

    /// `decibels` is at most 0.
    void setVolume(int channel, double decibels)
    {
        // The controller's law is a square.
        control(channel, Volume, std::sqrt(gainOf(decibels)));
    }

    // Renders up to each event before applying it, so `events` must be in order of time. A
    // velocity of 0 makes note-on act as note-off. An event later than `seconds` makes the result
    // longer.
    Audio play(const std::vector<KeyEvent>& events, double seconds)
    {
        Audio audio;
        audio.reserve(valuesIn(seconds, m_sampleRate));
        for (const KeyEvent& event : events) {
            renderUntil(audio, event.seconds);
            fluid_synth_noteon(m_synth.get(), event.channel, event.key, event.velocity);
        }
        renderUntil(audio, seconds);
        // Silences all channels, so that the next player in a sound check is not measured with
        // this one's tail.
        fluid_synth_all_sounds_off(m_synth.get(), -1);
        return audio;
    }

private:
    void seat(const Player& player, int channel, int font)
    {
        // Sound fonts keep their drum kits in bank 128. Selecting it outright lets a kit sit on
        // any channel.
        constexpr int KitBank = 128;

        if (fluid_synth_program_select(m_synth.get(), channel, font, player.isKit ? KitBank : 0, player.program) != 0)
            throw std::runtime_error(fmt::format("there is no instrument {} for \"{}\"", player.program, player.name));
        // Full volume, so that the sound check measures what setVolume later turns down.
        control(channel, Volume, 1);
        control(channel, Pan, (player.pan + 1) / 2);
        control(channel, ReverbSend, player.reverb);
    }

    // Maps 0 to 1 onto the controller's 0 to 127. A centred pan of 0.5 gives 63.5, which rounds to
    // 64, the MIDI centre; a volume of -12 dB arrives as about 0.501 and also gives 64.
    void control(int channel, Controller controller, double fraction)
    {
        fluid_synth_cc(m_synth.get(), channel, controller, static_cast<int>(std::lround(fraction * FullValue)));
    }

    // The length of `audio` is the clock. Each target is counted from the start, so rounding
    // errors do not add up, and events at the same time render nothing between them.
    void renderUntil(Audio& audio, double seconds)
    {
        const std::size_t done = audio.size();
        if (valuesIn(seconds, m_sampleRate) <= done)
            return;
        audio.resize(valuesIn(seconds, m_sampleRate));
        const auto frames = static_cast<int>((audio.size() - done) / Channels);
        fluid_synth_write_float(m_synth.get(), frames, &audio[done], 0, Channels, &audio[done], 1, Channels);
    }

    int m_sampleRate;
    // Declared before m_synth and so destroyed after it, as the synthesiser needs its settings
    // while it lives.
    std::unique_ptr<fluid_settings_t, void (*)(fluid_settings_t*)> m_settings{new_fluid_settings(),
                                                                              delete_fluid_settings};
    std::unique_ptr<fluid_synth_t, void (*)(fluid_synth_t*)> m_synth{nullptr, delete_fluid_synth};
};

/// Hears each player alone, roughly and dry, and answers by how many decibels each is to be turned down.
std::vector<double> soundCheck(const Arrangement& piece)
{
    constexpr int RoughRate = 22050;

    // Volumes only balance players against each other, so one alone needs no measuring.
    if (piece.band.size() == 1)
        return {0};
    Synth synth(piece.band, RoughRate, false);
    std::vector<double> volumes;
    for (int channel = 0; channel < std::ssize(piece.band); ++channel) {
        std::vector<KeyEvent> events;
        addEvents(events, piece, channel);
        if (events.empty())
            throw std::runtime_error(fmt::format("\"{}\" never plays", piece.band[channel].name));
        const Audio alone = synth.play(events, events.back().seconds + 1);
        volumes.push_back(piece.band[channel].level - loudnessOf(alone, RoughRate));
    }
    // The controller can only turn down, so the player needing the greatest boost stays at full
    // volume. Levels of -20 and -26 measured at -30 and -22 need changes of +10 and -4, which
    // become 0 and -14: the balance is the same.
    const double highest = std::ranges::max(volumes);
    for (double& volume : volumes)
        volume -= highest;
    return volumes;
}

} // namespace

Audio perform(const Arrangement& piece)
{
    if (piece.band.size() > MostPlayers)
        throw std::runtime_error(fmt::format("a band has at most {} players", MostPlayers));

    // Seated before the sound check, which then shares the samples that were unpacked for this one.
    Synth synth(piece.band, SampleRate, true);
    const std::vector<double> volumes = soundCheck(piece);
    std::vector<KeyEvent> events;
    for (int channel = 0; channel < std::ssize(piece.band); ++channel) {
        synth.setVolume(channel, volumes[channel]);
        addEvents(events, piece, channel);
    }
    Audio audio = synth.play(events, piece.secondsAt(piece.length) + RingTime);
    // Some of the font's low samples are not centred on zero.
    removeRumble(audio);
    // Comes after the filter, whose output could otherwise end on a value other than zero.
    fadeOut(audio, RingTime);
    return audio;
}

} // namespace qen::bake
