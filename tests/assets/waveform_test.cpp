#include "assets/sound/waveform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarrowyn::assets {
namespace {

// A steady tone with a loud burst in its middle, which alone passes the ceiling.
TEST(Limiter, TurnsDownOnlyThePeaksAndThatSmoothly) {
    constexpr int kRate = 16000;
    constexpr double kCeiling = 0.8;
    const auto burst = [](double seconds) { return seconds >= 0.5 && seconds < 0.51; };
    Waveform sound{{}, kRate};
    for (int i = 0; i < kRate; ++i) {
        const double seconds = static_cast<double>(i) / kRate;
        const double level = burst(seconds) ? 1.6 : 0.5;
        sound.samples.push_back(level * std::sin(2 * std::numbers::pi * 200 * seconds));
    }
    Waveform limited = sound;
    limited.Limit(kCeiling);

    EXPECT_LE(limited.Peak(), kCeiling + 1e-12);
    double steepest = 0;
    double lastGain = 1;
    for (int i = 0; i < kRate; ++i) {
        const double seconds = static_cast<double>(i) / kRate;
        const double before = sound.samples[i];
        const double after = limited.samples[i];
        // Ahead of the burst by more than the look-ahead, and well after it.
        if (seconds < 0.49) {
            EXPECT_EQ(after, before) << seconds;
        } else if (seconds > 0.8) {
            EXPECT_NEAR(after, before, 1e-3) << seconds;
        }
        if (std::abs(before) < 0.1) continue;
        const double gain = after / before;
        steepest = std::max(steepest, std::abs(gain - lastGain));
        lastGain = gain;
    }
    // A clipper's gain jumps wherever the wave crosses the ceiling.
    EXPECT_LT(steepest, 0.05);
}

}  // namespace
}  // namespace tarrowyn::assets
