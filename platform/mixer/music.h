// A piece of MIDI music, played by the Sonivox synthesiser.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "platform/bytes.h"

namespace tarrowyn::platform {

// The synthesiser's own format, which the whole mix follows.
inline constexpr int kMixRate = 22050;
inline constexpr int kMixChannels = 2;
inline constexpr int kBlockFrames = 128;
using Block = std::array<std::int16_t, kBlockFrames * kMixChannels>;

class Music {
public:
    // Null unless this is a standard MIDI file that can be played.
    static std::unique_ptr<Music> Open(ByteView midiFile, bool loop);
    ~Music();

    // The next block; silence once the piece is over.
    Block Render();

private:
    struct Synthesiser;

    Music(ByteView midiFile, bool loop);

    std::unique_ptr<Synthesiser> synthesiser_;
    bool loop_;
};

}  // namespace tarrowyn::platform
