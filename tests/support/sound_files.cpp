/*
 * Builds sounds in memory and measures how strongly a frequency is present in samples. WaveFile
 * and Strength both take their angle from Phase, so a tone written at some frequency and rate can
 * be looked for with the same numbers.
 */
#include "tests/support/sound_files.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace tarrowyn::test {
namespace {

double Phase(std::size_t sample, double frequency, int rate) {
    return 2 * std::numbers::pi * frequency * static_cast<double>(sample) / rate;
}

}  // namespace

Bytes WaveFile(const Tone& tone) {
    const int frames = static_cast<int>(tone.seconds * tone.rate);
    // With the default tone there are 16000 frames of 2 bytes, so the data chunk holds 32000
    // bytes.
    const int frameBytes = tone.channels * tone.bits / 8;
    Bytes file = BytesOf("RIFF");
    // The RIFF size leaves out its own 8-byte header: 4 bytes for WAVE, 24 for the format chunk
    // and 8 for the data header make 36.
    Append32(file, 36 + frames * frameBytes);
    Append(file, BytesOf("WAVEfmt "));
    Append32(file, 16);
    Append16(file, 1);
    Append16(file, tone.channels);
    Append32(file, tone.rate);
    Append32(file, tone.rate * frameBytes);
    Append16(file, frameBytes);
    Append16(file, tone.bits);
    Append(file, BytesOf("data"));
    Append32(file, frames * frameBytes);
    // Samples are interleaved; dividing by the channel count gives every channel of a frame the
    // same level.
    for (int i = 0; i < frames * tone.channels; ++i) {
        const double level =
            kToneAmplitude * std::sin(Phase(i / tone.channels, tone.frequency, tone.rate));
        if (tone.bits == 16) Append16(file, static_cast<int>(std::lround(level)));
        // Eight-bit samples are unsigned with silence at 128: a level of 16000 becomes 62.5,
        // rounds to 63 and is stored as 191.
        if (tone.bits == 8) Append8(file, static_cast<int>(std::lround(level / 256)) + 128);
    }
    return file;
}

// The length goes in as a one-byte delta time. From 128 up, its high bit would announce another
// byte, and the events after it would be misread. The track size of 15 counts the four events, 3 +
// 4 + 4 + 4 bytes.
Bytes MidiFile(std::uint8_t length) {
    // clang-format off
    return {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 48,  // 96 ticks a second
            'M', 'T', 'r', 'k', 0, 0, 0, 15,
            0,      0xC0, 73,       // flute
            0,      0x90, 69, 127,  // note on
            length, 0x80, 69, 0,    // note off
            0,      0xFF, 0x2F, 0};
    // clang-format on
}

// Correlates the samples with a turning unit vector. Over whole periods a sine of amplitude A adds
// up to a length of A/2 per sample, hence the factor 2; its starting phase does not matter. A
// default tone measures about 16000 at 1000 Hz and near 0 at 2000 Hz. The samples must not be
// empty.
double Strength(std::span<const std::int16_t> samples, double frequency, int rate) {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += std::polar(1.0, Phase(i, frequency, rate)) * static_cast<double>(samples[i]);
    }
    return 2 * std::abs(sum) / static_cast<double>(samples.size());
}

}  // namespace tarrowyn::test
