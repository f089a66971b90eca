/*
 * Synthesises a tone sample by sample from a JSON description. synthesise runs an Oscillator for
 * each side, and each Oscillator reads its pitch and cutoff from Glides at the current progress,
 * sending saw and noise through its Filter. Phase, filter memory and random numbers carry over
 * from call to call, so samples have to be made in order; an envelope and a tremble then shape the
 * loudness.
 */
#include "tools/bake/sound/Tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace qen::bake {
namespace {

using std::numbers::pi;

enum class Wave { Sine, Saw, Noise };

Wave waveNamed(const std::string& name)
{
    if (name == "sine")
        return Wave::Sine;
    if (name == "saw")
        return Wave::Saw;
    if (name == "noise")
        return Wave::Noise;
    throw std::runtime_error("a wave is \"sine\", \"saw\" or \"noise\"");
}

/// A frequency that glides evenly through a list of them.
class Glide {
public:
    // Listed points are clamped above zero, because at() divides by them and raises their ratio to
    // a power. The fallback is used as given.
    Glide(JsonView points, double fallback)
    {
        for (const JsonView point : points)
            m_points.push_back(std::clamp(point.asDouble(), 10.0, 16000.0));
        if (m_points.empty())
            m_points.push_back(fallback);
    }

    /// `progress` runs from 0 to just below 1.
    double at(double progress) const
    {
        const double place = progress * static_cast<double>(m_points.size() - 1);
        const auto from = static_cast<std::size_t>(place);
        // The minimum matters for a list of one point, where the next point is the same one and
        // the pitch stays put.
        const double next = m_points[std::min(from + 1, m_points.size() - 1)];
        // Interpolates by ratio, so equal times cover equal musical intervals: halfway from 100 to
        // 400 is 200, not 250.
        return m_points[from] * std::pow(next / m_points[from], place - std::floor(place));
    }

private:
    std::vector<double> m_points;
};

/// A state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Output {
        double low;
        double band;
    };

    Output pass(double input, double frequency)
    {
        constexpr double Damping = 0.7;

        const double g = std::tan(pi * frequency / SampleRate);
        // Solves for the band output with the current input already in it, not a sample late. Both
        // outputs need the old state, so the two members are updated only after them.
        const double band = (m_band + g * (input - m_low)) / (1 + g * (g + Damping));
        const double low = m_low + g * band;
        m_band = 2 * band - m_band;
        m_low = 2 * low - m_low;
        return {low, band};
    }

private:
    // The integrators' memory between samples, not the last outputs.
    double m_low = 0;
    double m_band = 0;
};

class Oscillator {
public:
    Oscillator(JsonView tone, unsigned seed)
        : m_wave(waveNamed(tone["wave"].asString())), m_pitch(tone["pitch"], 440), m_cutoff(tone["cutoff"], 4000),
          m_random(seed)
    {
    }

    double next(double progress)
    {
        const double pitch = m_pitch.at(progress);
        // The phase is accumulated rather than computed from the time, so a gliding pitch causes
        // no jumps. It stays below 1.
        m_phase = std::fmod(m_phase + pitch / SampleRate, 1);
        if (m_wave == Wave::Sine)
            return std::sin(2 * pi * m_phase);
        if (m_wave == Wave::Saw)
            return m_filter.pass(2 * m_phase - 1, m_cutoff.at(progress)).low;
        // A narrow band holds less of the noise, so low sweeps are made up for.
        return m_filter.pass(2.0 * m_random() / std::mt19937::max() - 1, pitch).band * std::pow(1000 / pitch, 0.4);
    }

private:
    Wave m_wave;
    Glide m_pitch;
    Glide m_cutoff;
    Filter m_filter;
    std::mt19937 m_random;
    double m_phase = 0;
};

} // namespace

// Samples of the sides alternate, so each Oscillator advances once per frame. The seeds are fixed,
// which makes a tone come out the same every time; they affect noise only, so sine and saw are
// equal on both sides.
Audio synthesise(JsonView tone)
{
    const double length = tone["length"].asDouble();
    const double attack = tone["attack"].asDouble(0.002);
    const double decay = tone["decay"].asDouble(2);
    const double flutter = tone["flutter"].asDouble();
    if (attack <= 0 || length <= attack)
        throw std::runtime_error("a tone's length is more than its attack");

    // Each side has noise of its own, which makes it wide.
    Oscillator sides[Channels]{{tone, 1}, {tone, 2}};
    Audio audio(valuesIn(length));
    for (std::size_t i = 0; i < audio.size(); ++i) {
        const double time = length * static_cast<double>(i) / static_cast<double>(audio.size());
        // With length 1, attack 0.2 and decay 2, the envelope is 0.25 at time 0.1 and again at
        // 0.6. The check above keeps both divisors positive.
        const double envelope =
            time < attack ? std::pow(time / attack, 2) : std::pow((length - time) / (length - attack), decay);
        // Swings between 0.2 and 1, flutter times a second; without flutter it stays at 1.
        const double tremble = 0.6 + 0.4 * std::cos(2 * pi * flutter * time);
        audio[i] = static_cast<float>(sides[i % Channels].next(time / length) * envelope * tremble);
    }
    return audio;
}

} // namespace qen::bake
