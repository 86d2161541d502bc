// Turns SDL's key and text events into the strokes of a PC's keyboard.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/keyboard.h"

namespace tarrowyn::platform {

// Characters are taken from the text that a key types, so that every layout works. The other keys,
// and any key with Alt or Ctrl, are taken from the press, and then its text is passed over.
class KeyTranslator {
public:
    std::optional<KeyStroke> Press(const SDL_Keysym& key);
    std::optional<KeyStroke> Text(const SDL_TextInputEvent& typed) const;

private:
    std::uint8_t shiftState_ = 0;
    bool textWanted_ = true;
};

}  // namespace tarrowyn::platform
