/*
 * Turns a WAV file into 16-bit samples of one channel, and tells how long a file plays. DecodeWave
 * walks the chunks in order: the format chunk is checked by ReadFormat, and the first data chunk
 * after a playable one goes to ReadSamples. WaveLength goes through the same decoding and
 * remembers the result by path.
 */
#include "platform/wave.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/files.h"

namespace tarrowyn::platform {
namespace {

constexpr int kLowestRate = 4000;
constexpr int kHighestRate = 96000;

struct Format {
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

bool IsTag(ByteView bytes, std::string_view tag) {
    return std::ranges::equal(bytes, tag);
}

std::optional<Format> ReadFormat(ByteView chunk) {
    constexpr int kUncompressed = 1;
    ByteReader reader(chunk);
    const int encoding = reader.U16();
    Format format;
    format.channels = reader.U16();
    format.rate = reader.I32();
    reader.U32();  // bytes a second
    reader.U16();  // bytes a frame
    format.bits = reader.U16();

    // ReadSamples and Wave::Length divide by these values, so none of them may be zero.
    const bool playable = encoding == kUncompressed && (format.bits == 8 || format.bits == 16) &&
                          (format.channels == 1 || format.channels == 2) &&
                          format.rate >= kLowestRate && format.rate <= kHighestRate;
    return playable ? std::optional(format) : std::nullopt;
}

Wave ReadSamples(ByteView chunk, const Format& format) {
    constexpr int kSilentByte = 128;
    Wave wave{.rate = format.rate};
    // The division drops a last frame that is incomplete: 1002 bytes of 16-bit stereo, at 4 bytes
    // a frame, make 250 samples.
    wave.samples.resize(chunk.size() / (format.channels * format.bits / 8));
    ByteReader reader(chunk);
    for (std::int16_t& sample : wave.samples) {
        int sum = 0;
        for (int channel = 0; channel < format.channels; ++channel) {
            // Eight-bit samples are unsigned about 128, so 0 becomes -32768 and 255 becomes 32512.
            sum += format.bits == 16 ? reader.I16() : (reader.U8() - kSilentByte) * 256;
        }
        sample = static_cast<std::int16_t>(sum / format.channels);
    }
    return wave;
}

}  // namespace

std::optional<Wave> DecodeWave(ByteView file) {
    ByteReader reader(file);
    if (!IsTag(reader.Take(4), "RIFF")) return std::nullopt;
    reader.U32();  // the length of the rest
    if (!IsTag(reader.Take(4), "WAVE")) return std::nullopt;

    std::optional<Format> format;
    while (!reader.AtEnd()) {
        const ByteView tag = reader.Take(4);
        const ByteView chunk = reader.Take(reader.U32());
        if (IsTag(tag, "fmt ")) format = ReadFormat(chunk);
        // An unplayable format leaves format empty, so that the data after it is skipped like an
        // unknown chunk.
        if (IsTag(tag, "data") && format) return ReadSamples(chunk, *format);
        reader.Take(chunk.size() % 2);  // chunks start at even offsets
    }
    return std::nullopt;
}

std::optional<Wave> LoadWave(std::string_view path) {
    const std::optional<Bytes> file = ReadFile(path);
    return file ? DecodeWave(*file) : std::nullopt;
}

std::optional<Duration> WaveLength(std::string_view path) {
    static std::map<std::string, Duration, std::less<>> lengths;
    if (const auto known = lengths.find(path); known != lengths.end()) return known->second;
    const std::optional<Wave> wave = LoadWave(path);
    if (!wave) return std::nullopt;
    // Only a success is kept, so a file that failed is tried again on the next call.
    return lengths[std::string(path)] = wave->Length();
}

}  // namespace tarrowyn::platform
