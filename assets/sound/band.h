// Plays a tune from the book: melody, chords, bass and drums.
#pragma once

#include "assets/sound/tunes.h"

namespace tarrowyn::assets {

// As a MIDI file that ends on the bar line, ready to repeat.
Bytes Perform(const Tune& tune);

}  // namespace tarrowyn::assets
