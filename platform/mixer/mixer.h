// Mixes one digitized sound over a piece of music. It knows no audio device and takes no locks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/mixer/music.h"

namespace tarrowyn::platform {

class Mixer {
public:
    // One channel at kMixRate, in place of the sound that is playing.
    void PlaySound(std::vector<std::int16_t> samples);
    void PlayMusic(std::unique_ptr<Music> music);
    void PauseMusic(bool paused) { musicPaused_ = paused; }

    Block Render();

private:
    std::vector<std::int16_t> sound_;
    std::size_t soundPosition_ = 0;
    std::unique_ptr<Music> music_;
    bool musicPaused_ = false;
};

}  // namespace tarrowyn::platform
