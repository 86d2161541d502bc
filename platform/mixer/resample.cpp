#include "platform/mixer/resample.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <numeric>

namespace tarrowyn::platform {
namespace {

// Each new sample is a weighted sum of kTaps old ones. The weights, a windowed sinc, are worked out
// for kPhases positions between two old samples.
constexpr int kTaps = 16;
constexpr int kPhases = 128;
constexpr int kTapsBefore = kTaps / 2 - 1;
using Weights = std::array<float, kTaps>;

double Sinc(double x) {
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

// `cutoff` is the share of the old band that is kept.
Weights WeightsFor(int phase, double cutoff) {
    Weights weights{};
    for (int tap = 0; tap < kTaps; ++tap) {
        const double distance = tap - kTapsBefore - static_cast<double>(phase) / kPhases;
        weights[tap] = static_cast<float>(Sinc(distance * cutoff) * Sinc(distance * 2 / kTaps));
    }
    const float sum = std::accumulate(weights.begin(), weights.end(), 0.0F);
    for (float& weight : weights) weight /= sum;
    return weights;
}

}  // namespace

std::vector<std::int16_t> Resample(const Wave& wave, int rate) {
    if (wave.rate == rate) return wave.samples;

    const double cutoff = std::min(1.0, static_cast<double>(rate) / wave.rate);
    std::array<Weights, kPhases> weights{};
    for (int phase = 0; phase < kPhases; ++phase) weights[phase] = WeightsFor(phase, cutoff);

    std::vector<float> padded(wave.samples.size() + kTaps);
    std::ranges::copy(wave.samples, padded.begin() + kTapsBefore);

    std::vector<std::int16_t> samples(wave.samples.size() * rate / wave.rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const std::size_t position = i * wave.rate * kPhases / rate;
        const Weights& taps = weights[position % kPhases];
        const float sum =
            std::inner_product(taps.begin(), taps.end(), padded.data() + position / kPhases, 0.0F);
        samples[i] = static_cast<std::int16_t>(std::clamp<float>(sum, INT16_MIN, INT16_MAX));
    }
    return samples;
}

}  // namespace tarrowyn::platform
