/*
 * Passes sounds and music on to the host while the audio device is open, and keeps the moment at
 * which the latest digitized sound ends. PlayWAVFile sets that moment, and VOCPlaying and
 * WaitForVOC answer from it without asking the host. StartWorx must succeed before anything is
 * played.
 */
#include "platform/sound_kit.h"

#include <utility>

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/run_state.h"
#include "platform/wave.h"

namespace tarrowyn::platform {
namespace {

bool audioOpen = false;
bool loopMode = false;
// Going by the clock, a wait for a sound ends even if the audio device has stalled.
Duration soundEnd{0};
const RunState atStart(audioOpen, loopMode, soundEnd);

}  // namespace

bool StartWorx() {
    audioOpen = audioOpen || host::OpenAudio();
    return audioOpen;
}

void CloseWorx() {
    if (std::exchange(audioOpen, false)) host::CloseAudio();
    // Otherwise VOCPlaying could stay true after the device has closed.
    soundEnd = {};
}

bool PlayWAVFile(std::string_view path) {
    if (!audioOpen || Closing()) return false;
    const std::optional<Duration> length = host::PlaySound(path);
    // A sound that fails to start leaves the earlier end standing.
    if (length) soundEnd = Now() + *length;
    return length.has_value();
}

bool VOCPlaying() {
    return !Closing() && Now() < soundEnd;
}

void WaitForVOC() {
    if (VOCPlaying()) SleepUntil(soundEnd);
}

void WaitAsLongAsWAVFile(std::string_view path) {
    if (const std::optional<Duration> length = WaveLength(path)) Sleep(*length);
}

void SetLoopMode(bool loop) {
    loopMode = loop;
}

bool PlayMIDBlock(ByteView block) {
    return audioOpen && host::PlayMusic(block, loopMode);
}

void StopSequence() {
    if (audioOpen) host::PauseMusic(true);
}

void ContinueSequence() {
    if (audioOpen) host::PauseMusic(false);
}

}  // namespace tarrowyn::platform
