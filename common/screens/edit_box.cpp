/*
 * Edits one line of text by keys and shows it in a box with a blinking cursor. HandleEditBox runs
 * its own event loop: each key goes through TypeKey under the rules for amounts, and the box is
 * redrawn after a key or a blink. The text becomes a number only at Enter.
 */
#include "common/screens/edit_box.h"

#include <charconv>

#include "common/display/clocks.h"
#include "common/display/keyboard.h"
#include "common/display/text.h"
#include "common/framework/events.h"
#include "common/screens/options_layout.h"

namespace tarrowyn {
namespace {

constexpr int kBlinkTicks = 10;
constexpr std::size_t kAmountChars = 6;
constexpr Point kTextOffset{4, 6};

bool BelongsInAmount(char key) {
    return key == '-' || (key >= '0' && key <= '9');
}

// The number with which the text begins, or 0.
Money LeadingAmount(std::string_view text) {
    // Stays 0 when no number can be read: an empty text or a lone "-" gives 0. A minus sign is
    // accepted anywhere, and reading stops at a misplaced one, so "12-3" gives 12.
    Money amount = 0;
    std::from_chars(text.data(), text.data() + text.size(), amount);
    return amount;
}

}  // namespace

void TypeKey(std::string& text, int key, const TypingRules& rules) {
    const auto character = static_cast<char>(key);
    if (key == kKeyBackspace) {
        if (!text.empty()) text.pop_back();
    } else if (text.size() < rules.maxNrChars && rules.accepts(character)) {
        text += character;
    }
}

TextCursor::TextCursor(bool shown) : shown_(shown) {
    bclok = 0;
}

bool TextCursor::Blink() {
    // Each change sets bclok to 10, and nothing happens until it is back at 0. The clock is
    // shared, so other code that sets it shifts the blinking.
    if (bclok != 0) return false;
    bclok = kBlinkTicks;
    shown_ = !shown_;
    return true;
}

std::string TextCursor::After(std::string_view text) const {
    // The cursor goes on a copy. In the text itself its "-" would count as a typed minus sign.
    return std::string(text) + (shown_ ? "-" : "");
}

void DisplayStringInEditBox(RECT box, std::string_view text, const SpriteSheet& sheet) {
    DrawObject(box.TopLeft(), kEditBoxImage, sheet);
    DisplayMessage(text, box.TopLeft() + kTextOffset, kBlack, Font::Small);
}

Money HandleEditBox(RECT box, Money old, const SpriteSheet& sheet) {
    std::string text = std::to_string(old);
    // The box opens with the cursor in view, and the first pass blanks it.
    TextCursor cursor(true);
    DisplayStringInEditBox(box, cursor.After(text), sheet);
    for (;;) {
        if (cursor.Blink()) DisplayStringInEditBox(box, cursor.After(text), sheet);
        // The pointer stays in view, though only keys count here.
        if (NextEvent() != EventType::Key) continue;
        if (Mevent.key == kKeyEnter) return LeadingAmount(text);
        if (Mevent.key == kKeyEsc) return old;
        // An old amount of six characters, such as 100000, already fills the box, so digits are
        // refused until Backspace makes room.
        TypeKey(text, Mevent.key, {kAmountChars, BelongsInAmount});
        DisplayStringInEditBox(box, cursor.After(text), sheet);
    }
}

}  // namespace tarrowyn
