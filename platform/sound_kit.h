// The sound kit: one digitized sound at a time, over a piece of MIDI music.
#pragma once

#include <string_view>

#include "platform/bytes.h"

namespace tarrowyn::platform {

// Opens the audio device; false when there is none, and then nothing else here makes a sound.
bool StartWorx();
void CloseWorx();

// Starts a WAV file in place of the sound that is playing; false when it did not start.
bool PlayWAVFile(std::string_view path);
bool VOCPlaying();
// Sleeps until the digitized sound has ended.
void WaitForVOC();
// Sleeps for as long as the WAV file would play: a wait on a sound that nobody is to hear.
void WaitAsLongAsWAVFile(std::string_view path);

// Whether the next piece to be started repeats. A piece keeps the mode that it was started with,
// and digitized sounds never loop.
void SetLoopMode(bool loop);
// Starts a standard MIDI file in place of the piece that is playing; false when it did not start.
bool PlayMIDBlock(ByteView block);
void StopSequence();
void ContinueSequence();

}  // namespace tarrowyn::platform
