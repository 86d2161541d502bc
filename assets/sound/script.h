// What the dealer and the stickman say.
#pragma once

#include <string>
#include <vector>

#include "assets/sound/voice.h"
#include "common/display/sound_names.h"

namespace tarrowyn::assets {

struct Line {
    Phrase phrase;
    std::string words;
    Voice voice = Voice::Dealer;
};

// Every phrase but the bell and the buzzer, which are not words.
std::vector<Line> Script();

}  // namespace tarrowyn::assets
