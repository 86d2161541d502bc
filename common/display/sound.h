// Speech, effects and background music, and the switches that silence them.
#pragma once

#include "common/display/sound_names.h"

namespace tarrowyn {

// The menu's two switches.
struct GameOptions {
    bool music = true;
    bool soundfx = true;  // speech and effects
};

extern GameOptions gameOptions;
// The S key's switch: effects, but not speech.
extern bool gTableSoundOn;
// The command line asked for no speech and no effects.
extern bool debug;

void WorxInitialize();
void WorxTerminate();

enum class Wait { No, Yes };

// A new sound takes the place of the one that is playing.
void Speak(Phrase speech, Wait wait);
void StartEffect(Effect sound, Wait wait);
void WaitForSoundOver();

// Starts one of the pieces, at random.
void PlayBackGroundMidi();
// Pause and resume. With no piece loaded, resuming starts one.
void KillMidiBlock();
void RestartMidi();

}  // namespace tarrowyn
