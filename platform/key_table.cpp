/*
 * Turns the name of a key and the shift bits held with it into a character and a scan code.
 * StrokeOf looks up a Key, which holds one code for each shift state, and lets CodeOf choose among
 * the four. A name of one character is found by its place in a keyboard row and its codes are
 * computed, while a longer name must match an entry of the fixed table, letter case included. An
 * unknown name and a combination without a code end alike, in an empty result.
 */
#include "platform/key_table.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tarrowyn::platform {
namespace {

// The scan code in the high byte and the character in the low one.
using Code = int;
// Negative, so that it differs from every real code, even from the 0x0000 that Break gives with
// Ctrl.
constexpr Code kNone = -1;

struct Key {
    std::string_view name;
    Code plain;
    Code withShift;
    Code withCtrl;
    Code withAlt;
};

constexpr auto kNamedKeys = std::to_array<Key>({
    // clang-format off
    {"Enter",     0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {"Esc",       0x011B, 0x011B, 0x011B, 0x0100},
    {"Backspace", 0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {"Tab",       0x0F09, 0x0F00, 0x9400, 0xA500},
    {"Up",        0x4800, 0x4800, 0x8D00, 0x9800},
    {"Down",      0x5000, 0x5000, 0x9100, 0xA000},
    {"Left",      0x4B00, 0x4B00, 0x7300, 0x9B00},
    {"Right",     0x4D00, 0x4D00, 0x7400, 0x9D00},
    {"Home",      0x4700, 0x4700, 0x7700, 0x9700},
    {"End",       0x4F00, 0x4F00, 0x7500, 0x9F00},
    {"PgUp",      0x4900, 0x4900, 0x8400, 0x9900},
    {"PgDn",      0x5100, 0x5100, 0x7600, 0xA100},
    {"Ins",       0x5200, 0x5200, 0x9200, 0xA200},
    {"Del",       0x5300, 0x5300, 0x9300, 0xA300},
    {"F1",        0x3B00, 0x5400, 0x5E00, 0x6800},
    {"F2",        0x3C00, 0x5500, 0x5F00, 0x6900},
    {"F3",        0x3D00, 0x5600, 0x6000, 0x6A00},
    {"F4",        0x3E00, 0x5700, 0x6100, 0x6B00},
    {"F5",        0x3F00, 0x5800, 0x6200, 0x6C00},
    {"F6",        0x4000, 0x5900, 0x6300, 0x6D00},
    {"F7",        0x4100, 0x5A00, 0x6400, 0x6E00},
    {"F8",        0x4200, 0x5B00, 0x6500, 0x6F00},
    {"F9",        0x4300, 0x5C00, 0x6600, 0x7000},
    {"F10",       0x4400, 0x5D00, 0x6700, 0x7100},
    {"F11",       0x8500, 0x8700, 0x8900, 0x8B00},
    {"F12",       0x8600, 0x8800, 0x8A00, 0x8C00},
    {"PadEnter",  0x1C0D, 0x1C0D, 0x1C0A, 0xA600},
    {"PadMinus",  0x4A2D, 0x4A2D, 0x8E00, 0x4A00},
    {"Break",     kNone,  kNone,  0x0000, kNone},
    // clang-format on
});

// Keys with consecutive scan codes.
struct KeyRow {
    // A character's index in its string is added to the first scan code, so both strings must
    // follow the keys from left to right without a gap. Alt has a start of its own because the
    // digit row changes there: "3" is 0x04 plain but 0x7A with Alt.
    int firstScanCode;
    int firstAltScanCode;
    std::string_view plain;
    std::string_view shifted;
};

constexpr auto kKeyRows = std::to_array<KeyRow>({
    {0x02, 0x78, "1234567890-=", "!@#$%^&*()_+"},
    {0x10, 0x10, "qwertyuiop[]", "QWERTYUIOP{}"},
    {0x1E, 0x1E, "asdfghjkl;'`", "ASDFGHJKL:\"~"},
    {0x2B, 0x2B, "\\zxcvbnm,./", "|ZXCVBNM<>?"},
    {0x39, 0x39, " ", " "},
});

std::optional<Key> CharacterKey(char character) {
    constexpr int kControlBits = 0x1F;
    for (const KeyRow& row : kKeyRows) {
        // npos is the largest value, so the minimum is the index in whichever string has the
        // character.
        const std::size_t found = std::min(row.plain.find(character), row.shifted.find(character));
        if (found == std::string_view::npos) continue;

        const int column = static_cast<int>(found);
        const Code scan = (row.firstScanCode + column) << 8;
        // The character already tells whether Shift was used, so "a" and "A" each keep their own
        // character with or without the Shift bit. For "a" the codes are 0x1E61 plain, 0x1E01 with
        // Ctrl and 0x1E00 with Alt.
        return Key{
            .plain = scan | character,
            .withShift = scan | character,
            .withCtrl = std::isalpha(character) != 0 ? scan | (character & kControlBits) : kNone,
            .withAlt = (row.firstAltScanCode + column) << 8};
    }
    return std::nullopt;
}

std::optional<Key> FindKey(std::string_view name) {
    if (name.size() == 1) return CharacterKey(name.front());
    const auto* const named = std::ranges::find(kNamedKeys, name, &Key::name);
    if (named == kNamedKeys.end()) return std::nullopt;
    return *named;
}

// Alt outranks Ctrl, and Ctrl outranks Shift, when several are held.
Code CodeOf(const Key& key, std::uint8_t shiftState) {
    if ((shiftState & kAlt) != 0) return key.withAlt;
    if ((shiftState & kCtrl) != 0) return key.withCtrl;
    return (shiftState & (kLeftShift | kRightShift)) != 0 ? key.withShift : key.plain;
}

}  // namespace

std::optional<KeyStroke> StrokeOf(std::string_view key, std::uint8_t shiftState) {
    const std::optional<Key> found = FindKey(key);
    const Code code = found ? CodeOf(*found, shiftState) : kNone;
    if (code == kNone) return std::nullopt;
    // The first cast keeps only the low byte, the character: F1 with Shift, 0x5400, becomes
    // character 0 and scan code 0x54.
    return KeyStroke{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(code >> 8),
                     shiftState};
}

}  // namespace tarrowyn::platform
