// WAV files: uncompressed, 8 or 16 bits, mono or stereo.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/clock.h"

namespace tarrowyn::platform {

struct Wave {
    int rate = 0;                       // samples a second
    std::vector<std::int16_t> samples;  // one channel

    Duration Length() const { return Duration{std::chrono::seconds{std::ssize(samples)}} / rate; }
};

// Nothing for any other kind of file. A file that is cut short gives the samples that it has.
std::optional<Wave> DecodeWave(ByteView file);
std::optional<Wave> LoadWave(std::string_view path);
// How long the file plays. Each file is read once, as one may be played thousands of times.
std::optional<Duration> WaveLength(std::string_view path);

}  // namespace tarrowyn::platform
