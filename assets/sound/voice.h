// Text to speech, through Flite.
#pragma once

#include <string>

#include "assets/sound/waveform.h"

namespace tarrowyn::assets {

enum class Voice { Dealer, Stickman };

// Trimmed and levelled, so that phrases can be chained into a sentence. Flite draws on rand(), so
// no other thread may call this, or rand(), meanwhile.
Waveform Say(Voice voice, const std::string& words);

}  // namespace tarrowyn::assets
