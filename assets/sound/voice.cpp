#include "assets/sound/voice.h"

#include <flite/flite.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>

// Flite installs no headers for its voices.
extern "C" {
cst_voice* register_cmu_us_rms(const char* voiceFolder);
cst_voice* register_cmu_us_awb(const char* voiceFolder);
}

namespace tarrowyn::assets {
namespace {

constexpr double kLoudness = 0.13;
// Leaves room for the music.
constexpr double kHighestPeak = 0.8;
// As a share of the peak: low enough to keep the "f" of "five" and the "s" of "kings".
constexpr double kSilence = 0.015;
constexpr double kMarginSeconds = 0.03;

// The voices were recorded reading prose, and a table is brisker than that.
cst_voice* Hurried(cst_voice* voice) {
    constexpr float kStretch = 0.85F;
    flite_feat_set_float(voice->features, "duration_stretch", kStretch);
    return voice;
}

cst_voice* FliteVoice(Voice voice) {
    static cst_voice* const dealer = Hurried(register_cmu_us_rms(nullptr));
    static cst_voice* const stickman = Hurried(register_cmu_us_awb(nullptr));
    return voice == Voice::Dealer ? dealer : stickman;
}

Waveform Synthesize(Voice voice, const std::string& words) {
    // Without this a phrase's bytes would depend on what was said before it.
    std::srand(1);
    const std::unique_ptr<cst_wave, decltype(&delete_wave)> wave(
        flite_text_to_wave(words.c_str(), FliteVoice(voice)), delete_wave);
    if (!wave || wave->num_samples == 0) throw std::runtime_error("cannot say: " + words);
    const std::span samples(wave->samples, wave->num_samples);
    return {{samples.begin(), samples.end()}, wave->sample_rate};
}

// Every phrase at the same loudness, its peaks held down by the limiter rather than by turning the
// whole phrase down; the limiter takes a little of the loudness, which the next round gives back.
void Level(Waveform& speech) {
    constexpr int kRounds = 6;
    const Waveform spoken = speech;
    double gain = kLoudness / spoken.RootMeanSquare();
    for (int round = 0; round < kRounds; ++round) {
        speech = spoken;
        speech.Amplify(gain);
        speech.Limit(kHighestPeak);
        gain *= kLoudness / speech.RootMeanSquare();
    }
}

}  // namespace

Waveform Say(Voice voice, const std::string& words) {
    Waveform speech = Synthesize(voice, words);
    speech.Trim(speech.Peak() * kSilence, kMarginSeconds);
    speech.Fade(kMarginSeconds / 2, kMarginSeconds / 2);
    Level(speech);
    return speech;
}

}  // namespace tarrowyn::assets
