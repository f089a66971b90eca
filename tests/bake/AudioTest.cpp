#include "tools/bake/sound/Audio.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

namespace qen::bake {
namespace {

/// Two seconds of a steady offset and tones of the frequencies given, in both channels alike.
Audio signal(double offset, std::initializer_list<std::pair<double, double>> tones)
{
    Audio audio(valuesIn(2));
    for (std::size_t i = 0; i < audio.size(); ++i) {
        const double seconds = static_cast<double>(i / Channels) / SampleRate;
        double value = offset;
        for (const auto& [hertz, amplitude] : tones)
            value += amplitude * std::sin(2 * std::numbers::pi * hertz * seconds);
        audio[i] = static_cast<float>(value);
    }
    return audio;
}

/// Over the second second, once the filter has settled: the mean, and the root mean square less the mean.
std::pair<double, double> meanAndSpread(const Audio& audio)
{
    double sum = 0, squares = 0;
    const std::size_t from = audio.size() / 2;
    for (std::size_t i = from; i < audio.size(); ++i) {
        sum += audio[i];
        squares += audio[i] * audio[i];
    }
    const double count = static_cast<double>(audio.size() - from);
    const double mean = sum / count;
    return {mean, std::sqrt(squares / count - mean * mean)};
}

TEST(Audio, RemovingRumbleTakesTheOffsetAndWhatLiesBelowHearingAndKeepsTheRest)
{
    Audio audio = signal(0.1, {{1000, 0.5}, {80, 0.3}});
    removeRumble(audio);
    const Audio wanted = signal(0, {{1000, 0.5}, {80, 0.3}});
    const auto [mean, spread] = meanAndSpread(audio);
    EXPECT_NEAR(mean, 0, 1e-4);
    EXPECT_NEAR(spread, meanAndSpread(wanted).second, 0.005) << "the audible tones keep their level";

    Audio infrasound = signal(0, {{5, 0.5}});
    removeRumble(infrasound);
    EXPECT_LT(meanAndSpread(infrasound).second, 0.5 / std::sqrt(2) / 10) << "at least 20 dB down";
}

} // namespace
} // namespace qen::bake
