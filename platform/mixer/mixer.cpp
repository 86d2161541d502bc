/*
 * Adds the current sound to the current music, one block per Render call. A new sound or piece
 * replaces the old one at once, and a new piece starts unpaused.
 */
#include "platform/mixer/mixer.h"

#include <algorithm>
#include <utility>

namespace tarrowyn::platform {
namespace {

// Leaves the music well under the dealer's voice.
constexpr int kMusicPercent = 50;

}  // namespace

void Mixer::PlaySound(std::vector<std::int16_t> samples) {
    sound_ = std::move(samples);
    soundPosition_ = 0;
}

void Mixer::PlayMusic(std::unique_ptr<Music> music) {
    music_ = std::move(music);
    musicPaused_ = false;
}

Block Mixer::Render() {
    Block block = music_ && !musicPaused_ ? music_->Render() : Block{};
    for (int frame = 0; frame < kBlockFrames; ++frame) {
        // The position advances once a frame, so both channels get the same sample. Past the end
        // the sound adds 0.
        const int sound = soundPosition_ < sound_.size() ? sound_[soundPosition_++] : 0;
        for (int channel = 0; channel < kMixChannels; ++channel) {
            std::int16_t& sample = block[frame * kMixChannels + channel];
            // Summed as int, because two loud samples can exceed 16 bits: 16383 + 32767 is clamped
            // to 32767.
            const int sum = sample * kMusicPercent / 100 + sound;
            sample = static_cast<std::int16_t>(std::clamp(sum, INT16_MIN, INT16_MAX));
        }
    }
    return block;
}

}  // namespace tarrowyn::platform
