// Stereo sound in memory, and the few things that mixing and mastering do to it.
#pragma once

#include <cstddef>
#include <vector>

namespace qen::bake {

constexpr int SampleRate = 44100;
constexpr int Channels = 2;

/// Left and right values in turn; full scale is 1.
using Audio = std::vector<float>;

/// How many values last that long.
std::size_t valuesIn(double seconds, int sampleRate = SampleRate);
double gainOf(double decibels);

/// The loudness of a piece of music in LUFS; its silences do not count.
double loudnessOf(const Audio& audio, int sampleRate = SampleRate);
/// The loudness of the loudest moment in LUFS: the measure for short sounds.
double loudestMomentOf(const Audio& audio);

void amplify(Audio& audio, double decibels);
/// Adds `layer` to `mix`, which grows as needed.
void mixIn(Audio& mix, const Audio& layer, double atSeconds);
/// Ducks smoothly around every peak, leaving the room below full scale that the encoders need.
void limitPeaks(Audio& audio);
/// Takes away what lies below the audible band, a DC offset included, and leaves the rest as it was.
void removeRumble(Audio& audio);
void fadeOut(Audio& audio, double seconds);
/// Cuts off the end that nobody would hear.
void trimTail(Audio& audio);

} // namespace qen::bake
