// Mono sound in floating point: mixing, levelling and the WAV encoder.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/bytes.h"

namespace tarrowyn::assets {

constexpr int kEffectRate = 22050;

// Times are in seconds, and full scale is 1.
struct Waveform {
    std::vector<double> samples;
    int rate = kEffectRate;

    std::size_t SamplesIn(double seconds) const { return static_cast<std::size_t>(seconds * rate); }
    double Peak() const;
    double RootMeanSquare() const;

    // Mixes in a sound of the same rate, growing as far as that needs.
    Waveform& Add(const Waveform& sound, double start = 0, double gain = 1);
    void Amplify(double gain);
    // Drops what lies outside the first and last sample above `threshold`, except for a margin.
    void Trim(double threshold, double margin);
    // Ramps keep a cut from clicking.
    void Fade(double rise, double fall);
    // Turns the sound down smoothly around each sample that would pass `ceiling`, and leaves the
    // rest alone, so that a few peaks do not decide the loudness of the whole.
    void Limit(double ceiling);
};

// 16-bit PCM. Throws if a sample would clip.
Bytes EncodeWav(const Waveform& sound);

}  // namespace tarrowyn::assets
