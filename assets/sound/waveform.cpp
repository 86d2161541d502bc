#include "assets/sound/waveform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace tarrowyn::assets {
namespace {

void AppendChunk(Bytes& out, std::string_view tag, const Bytes& content) {
    Append(out, BytesOf(tag));
    Append32(out, static_cast<std::int32_t>(content.size()));
    Append(out, content);
}

Bytes FormatChunk(int rate) {
    constexpr int kPcm = 1;
    constexpr int kChannels = 1;
    constexpr int kBytesPerSample = 2;
    Bytes format;
    Append16(format, kPcm);
    Append16(format, kChannels);
    Append32(format, rate);
    Append32(format, rate * kBytesPerSample);
    Append16(format, kBytesPerSample);
    Append16(format, kBytesPerSample * 8);
    return format;
}

}  // namespace

double Waveform::Peak() const {
    double peak = 0;
    for (const double sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

double Waveform::RootMeanSquare() const {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return std::sqrt(energy / samples.size());
}

Waveform& Waveform::Add(const Waveform& sound, double start, double gain) {
    std::size_t at = SamplesIn(start);
    samples.resize(std::max(samples.size(), at + sound.samples.size()));
    for (const double sample : sound.samples) samples[at++] += sample * gain;
    return *this;
}

void Waveform::Amplify(double gain) {
    for (double& sample : samples) sample *= gain;
}

void Waveform::Trim(double threshold, double margin) {
    const auto audible = [threshold](double sample) { return std::abs(sample) > threshold; };
    const auto kept = static_cast<std::ptrdiff_t>(SamplesIn(margin));
    const auto tail = std::find_if(samples.rbegin(), samples.rend(), audible) - samples.rbegin();
    if (tail > kept) samples.erase(samples.end() - (tail - kept), samples.end());
    const auto head = std::ranges::find_if(samples, audible) - samples.begin();
    if (head > kept) samples.erase(samples.begin(), samples.begin() + (head - kept));
}

void Waveform::Fade(double rise, double fall) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double elapsed = static_cast<double>(i) / rate;
        const double left = static_cast<double>(samples.size() - 1 - i) / rate;
        if (elapsed < rise) samples[i] *= elapsed / rise;
        if (left < fall) samples[i] *= left / fall;
    }
}

void Waveform::Limit(double ceiling) {
    // Shorter than a cycle of the lowest voice, so a peak is turned down and not a syllable; the
    // gain falls over the look-ahead and comes back over the release, which no ear takes for a
    // crackle.
    constexpr double kLookAheadSeconds = 0.004;
    constexpr double kReleaseSeconds = 0.04;
    const std::size_t lookAhead = std::max<std::size_t>(SamplesIn(kLookAheadSeconds), 1);
    const double recovery = 1 - std::exp(-1 / (kReleaseSeconds * rate));

    // The gain that each sample allows, and the least of it over the samples just ahead.
    std::vector<double> allowed(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double size = std::abs(samples[i]);
        allowed[i] = size > ceiling ? ceiling / size : 1.0;
    }
    std::vector<double> gain(samples.size());
    std::deque<std::size_t> lowest;  // of the window: indexes whose allowance rises from the front
    for (std::size_t i = samples.size(); i-- > 0;) {
        while (!lowest.empty() && allowed[lowest.back()] >= allowed[i]) lowest.pop_back();
        lowest.push_back(i);
        if (lowest.front() > i + lookAhead) lowest.pop_front();
        gain[i] = allowed[lowest.front()];
    }
    // It falls at once, already ahead of the peak, and recovers slowly.
    for (std::size_t i = 1; i < gain.size(); ++i) {
        gain[i] = std::min(gain[i], gain[i - 1] + (1 - gain[i - 1]) * recovery);
    }
    // Averaged over the look-ahead, the gain falls smoothly and stays at or below what each sample
    // allows, since every gain in the average was already low enough for it. Before the first
    // sample the window holds the first gain, which is low enough for all that it covers.
    double sum = gain.empty() ? 0 : gain.front() * static_cast<double>(lookAhead);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += gain[i] - gain[i >= lookAhead ? i - lookAhead : 0];
        samples[i] *= sum / static_cast<double>(lookAhead);
    }
}

Bytes EncodeWav(const Waveform& sound) {
    if (sound.Peak() >= 1) throw std::runtime_error("a sound clips");
    Bytes data;
    for (const double sample : sound.samples) {
        Append16(data, std::lround(sample * std::numeric_limits<std::int16_t>::max()));
    }
    Bytes wave = BytesOf("WAVE");
    AppendChunk(wave, "fmt ", FormatChunk(sound.rate));
    AppendChunk(wave, "data", data);
    Bytes file;
    AppendChunk(file, "RIFF", wave);
    return file;
}

}  // namespace tarrowyn::assets
