// Typing a line of text, and the options screens' box for an amount.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/display/sprites.h"
#include "common/framework/money.h"

namespace tarrowyn {

struct TypingRules {
    std::size_t maxNrChars = 0;
    std::function<bool(char)> accepts;
};

// Applies one key to `text`: Backspace, or a character that the rules let in.
void TypeKey(std::string& text, int key, const TypingRules& rules);

// The cursor that blinks after a text being typed. It runs on `bclok`.
class TextCursor {
public:
    // `shown` is how it stands until the first Blink, which comes at once.
    explicit TextCursor(bool shown);
    TextCursor() : TextCursor(false) {}

    // True when the time has come for it to change, and it has.
    bool Blink();
    std::string After(std::string_view text) const;

private:
    bool shown_ = false;
};

// `sheet` is the options sheet.
void DisplayStringInEditBox(RECT box, std::string_view text, const SpriteSheet& sheet);
// Takes the keyboard until Enter, which gives the typed amount, or Esc, which gives `old`.
Money HandleEditBox(RECT box, Money old, const SpriteSheet& sheet);

}  // namespace tarrowyn
