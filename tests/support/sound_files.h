// Small WAV and MIDI files whose sound a test can recognise, and an ear to do so.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/bytes.h"

namespace tarrowyn::test {

struct Tone {
    double frequency = 1000;
    double seconds = 1;
    int rate = 16000;
    int bits = 16;
    int channels = 1;
};

inline constexpr double kToneAmplitude = 16000;
Bytes WaveFile(const Tone& tone);

// One flute note at concert pitch, held from the first moment to the last.
inline constexpr double kNoteFrequency = 440;
// Its length is in 96ths of a second, below 128.
Bytes MidiFile(std::uint8_t length = 96);

// The amplitude of one frequency in one channel of sound.
double Strength(std::span<const std::int16_t> samples, double frequency, int rate);

}  // namespace tarrowyn::test
