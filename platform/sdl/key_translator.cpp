/*
 * Makes a stroke either from a key press or from the text that the press types, so that one key
 * does not count twice. Press settles which: it notes the shift state and whether text is wanted,
 * and Text reads both, so a press must be handed over before its text. Named keys, and keys with
 * Alt or Ctrl, give their stroke in Press; for the rest Press returns nothing and leaves the
 * stroke to Text.
 */
#include "platform/sdl/key_translator.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/key_table.h"

namespace tarrowyn::platform {
namespace {

struct NamedKey {
    SDL_Keycode key;
    std::string_view name;
    // The key of the number pad that does the same while Num Lock is off.
    SDL_Keycode padKey = SDLK_UNKNOWN;
};

constexpr auto kNamedKeys = std::to_array<NamedKey>({
    {SDLK_RETURN, "Enter"},
    {SDLK_ESCAPE, "Esc"},
    {SDLK_BACKSPACE, "Backspace"},
    {SDLK_TAB, "Tab"},
    {SDLK_UP, "Up", SDLK_KP_8},
    {SDLK_DOWN, "Down", SDLK_KP_2},
    {SDLK_LEFT, "Left", SDLK_KP_4},
    {SDLK_RIGHT, "Right", SDLK_KP_6},
    {SDLK_HOME, "Home", SDLK_KP_7},
    {SDLK_END, "End", SDLK_KP_1},
    {SDLK_PAGEUP, "PgUp", SDLK_KP_9},
    {SDLK_PAGEDOWN, "PgDn", SDLK_KP_3},
    {SDLK_INSERT, "Ins", SDLK_KP_0},
    {SDLK_DELETE, "Del", SDLK_KP_PERIOD},
    {SDLK_KP_ENTER, "PadEnter"},
    {SDLK_KP_MINUS, "PadMinus"},
    {SDLK_PAUSE, "Break"},
    {SDLK_CANCEL, "Break"},
});

std::uint8_t ShiftState(int modifiers) {
    const auto bit = [modifiers](int mask, int value) { return (modifiers & mask) ? value : 0; };
    return bit(KMOD_RSHIFT, kRightShift) | bit(KMOD_LSHIFT, kLeftShift) | bit(KMOD_CTRL, kCtrl) |
           bit(KMOD_ALT, kAlt);
}

// Empty for a key that types a character.
std::string SpecialName(const SDL_Keysym& key) {
    if (key.sym >= SDLK_F1 && key.sym <= SDLK_F12) return SDL_GetKeyName(key.sym);
    // Entries without a pad key hold SDLK_UNKNOWN there, so with Num Lock off an unknown key would
    // otherwise match the first of them, Enter.
    const bool padMoves = (key.mod & KMOD_NUM) == 0 && key.sym != SDLK_UNKNOWN;
    const auto* const named = std::ranges::find_if(kNamedKeys, [&](const NamedKey& entry) {
        return entry.key == key.sym || (padMoves && entry.padKey == key.sym);
    });
    return named != kNamedKeys.end() ? std::string(named->name) : "";
}

// The character on the key; in a layout that is not Latin, the one that an American keyboard has.
std::string Legend(const SDL_Keysym& key) {
    // A Cyrillic key's code lies beyond '~', so Ctrl with the one in the place of C gives "C",
    // from the scancode.
    if (key.sym >= ' ' && key.sym <= '~') return {static_cast<char>(key.sym)};
    return SDL_GetScancodeName(key.scancode);
}

}  // namespace

std::optional<KeyStroke> KeyTranslator::Press(const SDL_Keysym& key) {
    shiftState_ = ShiftState(key.mod);
    const std::string name = SpecialName(key);
    textWanted_ = name.empty() && (shiftState_ & (kAlt | kCtrl)) == 0;
    if (textWanted_) return std::nullopt;
    return StrokeOf(name.empty() ? Legend(key) : name, shiftState_);
}

std::optional<KeyStroke> KeyTranslator::Text(const SDL_TextInputEvent& typed) const {
    const std::string_view text = typed.text;
    // The text is UTF-8, so a single byte is an ASCII character; "é" takes two and is dropped.
    if (!textWanted_ || text.size() != 1) return std::nullopt;
    return StrokeOf(text, shiftState_);
}

}  // namespace tarrowyn::platform
