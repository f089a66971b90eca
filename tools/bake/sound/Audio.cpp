/*
 * Measures and shapes interleaved stereo samples in memory. Times in seconds become whole frames
 * through valuesIn, so left and right stay in step when sounds are mixed, faded or cut. The
 * loudness functions pass the samples to libebur128 and throw on silence; the others change their
 * buffer in place. Nothing is kept between calls, so the limiter and the filter need the whole
 * sound at once.
 */
#include "tools/bake/sound/Audio.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace qen::bake {
namespace {

auto makeMeter(int sampleRate, int mode)
{
    const auto destroy = [](ebur128_state* meter) { ebur128_destroy(&meter); };
    return std::unique_ptr<ebur128_state, decltype(destroy)>(ebur128_init(Channels, sampleRate, mode));
}

// Silence measures as minus infinity, which would make every gain worked out from it infinite too.
double checkAudible(double loudness)
{
    if (!std::isfinite(loudness))
        throw std::runtime_error("one of the sounds is silent");
    return loudness;
}

} // namespace

// Rounds to frames first: 0.025 s at 44100 Hz is 1102.5 frames, which gives 1103 frames or 2206
// values. `seconds` must not be negative, as the result is unsigned.
std::size_t valuesIn(double seconds, int sampleRate)
{
    return static_cast<std::size_t>(std::lround(seconds * sampleRate)) * Channels;
}

double gainOf(double decibels)
{
    return std::pow(10, decibels / 20);
}

double loudnessOf(const Audio& audio, int sampleRate)
{
    const auto meter = makeMeter(sampleRate, EBUR128_MODE_I);
    ebur128_add_frames_float(meter.get(), audio.data(), audio.size() / Channels);
    double loudness = 0;
    ebur128_loudness_global(meter.get(), &loudness);
    return checkAudible(loudness);
}

double loudestMomentOf(const Audio& audio)
{
    constexpr unsigned long MomentMs = 150;
    const std::size_t step = valuesIn(0.025);

    const auto meter = makeMeter(SampleRate, EBUR128_MODE_M);
    double loudest = -HUGE_VAL;
    // Slides a 150 ms window along in steps of 25 ms. Empty audio leaves minus infinity, so
    // checkAudible throws.
    for (std::size_t at = 0; at < audio.size(); at += step) {
        ebur128_add_frames_float(meter.get(), &audio[at], std::min(step, audio.size() - at) / Channels);
        double loudness = 0;
        ebur128_loudness_window(meter.get(), MomentMs, &loudness);
        loudest = std::max(loudest, loudness);
    }
    return checkAudible(loudest);
}

void amplify(Audio& audio, double decibels)
{
    const auto gain = static_cast<float>(gainOf(decibels));
    for (float& value : audio)
        value *= gain;
}

void mixIn(Audio& mix, const Audio& layer, double atSeconds)
{
    const std::size_t start = valuesIn(atSeconds);
    mix.resize(std::max(mix.size(), start + layer.size()));
    for (std::size_t i = 0; i < layer.size(); ++i)
        mix[start + i] += layer[i];
}

void limitPeaks(Audio& audio)
{
    constexpr float Ceiling = 0.75F;
    constexpr float AttackPerFrame = 1 / (0.004F * SampleRate);
    constexpr float ReleasePerFrame = 1 / (0.15F * SampleRate);

    // Backwards first, so that the gain is already down when a peak arrives.
    std::vector<float> gains(audio.size() / Channels);
    float gain = 1;
    // Going backwards, the gain recovers by at most 1/176.4 a frame, which played forwards is a
    // ramp down. A peak of 1.5 needs a gain of 0.5, so its ramp begins about 88 frames, or 2 ms,
    // ahead.
    for (std::size_t frame = gains.size(); frame-- > 0;) {
        const float peak = std::max(std::abs(audio[frame * Channels]), std::abs(audio[frame * Channels + 1]));
        gain = std::min(gain + AttackPerFrame, Ceiling / std::max(peak, Ceiling));
        gains[frame] = gain;
    }
    for (std::size_t frame = 0; frame < gains.size(); ++frame) {
        // The release is slower: 75 ms from 0.5 back to 1. Taking the minimum keeps the first
        // pass's limit, and one gain for both channels keeps the stereo image still.
        gain = std::min(gain + ReleasePerFrame, gains[frame]);
        audio[frame * Channels] *= gain;
        audio[frame * Channels + 1] *= gain;
    }
}

void removeRumble(Audio& audio)
{
    // A second-order Butterworth high-pass: flat above, 12 dB an octave down below.
    constexpr double Cutoff = 20; // Hz
    constexpr double Quality = 0.7071;

    const double turn = 2 * std::numbers::pi * Cutoff / SampleRate;
    const double alpha = std::sin(turn) / (2 * Quality);
    const double scale = 1 / (1 + alpha);
    const double b0 = (1 + std::cos(turn)) / 2 * scale;
    // The input weights b0, b1 and b0 add up to zero, so a constant offset dies away.
    const double b1 = -2 * b0;
    const double a1 = -2 * std::cos(turn) * scale;
    const double a2 = (1 - alpha) * scale;
    for (int channel = 0; channel < Channels; ++channel) {
        double in1 = 0, in2 = 0, out1 = 0, out2 = 0;
        for (std::size_t i = channel; i < audio.size(); i += Channels) {
            const double in = audio[i];
            const double out = b0 * (in + in2) + b1 * in1 - a1 * out1 - a2 * out2;
            in2 = std::exchange(in1, in);
            out2 = std::exchange(out1, out);
            audio[i] = static_cast<float>(out);
        }
    }
}

void fadeOut(Audio& audio, double seconds)
{
    const std::size_t length = std::min(valuesIn(seconds), audio.size());
    for (std::size_t left = 0; left < length; ++left)
        audio[audio.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(length);
}

void trimTail(Audio& audio)
{
    constexpr float Inaudible = 0.003F;
    constexpr double FadeTime = 0.02;

    const auto last =
        std::find_if(audio.rbegin(), audio.rend(), [](float value) { return std::abs(value) > Inaudible; });
    // Keeps the whole frames up to the last audible value and 20 ms more for the fade. The minimum
    // stops a sound that ends sooner from growing.
    audio.resize(std::min(audio.size(), (audio.rend() - last) / Channels * Channels + valuesIn(FadeTime)));
    fadeOut(audio, FadeTime);
}

} // namespace qen::bake
