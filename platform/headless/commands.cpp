/*
 * Turns one line of text into one command, or into nothing when any part of it does not fit. The
 * first word picks a parser for the rest, and numbers must fill their whole word. No state is kept
 * between lines.
 */
#include "platform/headless/commands.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "platform/key_table.h"

namespace tarrowyn::platform::headless {
namespace {

// The first word and the rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view text) {
    // Splits at the first space only. In "move 10  20" the second number keeps a leading space and
    // is refused.
    const std::size_t space = text.find(' ');
    if (space == std::string_view::npos) return {text, {}};
    return {text.substr(0, space), text.substr(space + 1)};
}

std::optional<Command> ParseMove(std::string_view arguments, Size screen) {
    const auto [first, second] = SplitWord(arguments);
    const std::optional<int> x = ParseNumber(first);
    const std::optional<int> y = ParseNumber(second);
    if (!x || !y) return std::nullopt;
    // On a 640 by 480 screen, "move 700 -5" goes to 639, 0. The screen must be at least one pixel
    // each way, as clamp() needs ordered bounds.
    const Point position{std::clamp(*x, 0, screen.width - 1), std::clamp(*y, 0, screen.height - 1)};
    return host::PointerMoved{position, screen};
}

std::optional<Command> ParseButton(std::string_view name, bool down) {
    if (name == "left") return host::ButtonChanged{kLeftButton, down};
    if (name == "right") return host::ButtonChanged{kRightButton, down};
    return std::nullopt;
}

std::optional<Command> ParseKey(std::string_view name, std::uint8_t shiftState) {
    constexpr auto kPrefixes = std::to_array<std::pair<std::string_view, ShiftBit>>(
        {{"Alt-", kAlt}, {"Ctrl-", kCtrl}, {"Shift-", kLeftShift}});
    for (const auto& [prefix, bit] : kPrefixes) {
        // Takes off one prefix and starts again, so prefixes combine in any order.
        if (name.starts_with(prefix)) return ParseKey(name.substr(prefix.size()), shiftState | bit);
    }

    const bool capital = name.size() == 1 && std::isupper(static_cast<unsigned char>(name[0])) != 0;
    // "S" alone implies Shift, but "Alt-Q" stays Alt only.
    if (capital && shiftState == 0) shiftState = kLeftShift;
    const std::optional<KeyStroke> stroke = StrokeOf(name == "Space" ? " " : name, shiftState);
    if (!stroke) return std::nullopt;
    return *stroke;
}

}  // namespace

std::optional<Command> ParseCommand(std::string_view line, Size screen) {
    const auto [verb, arguments] = SplitWord(line);
    if (verb == "move") return ParseMove(arguments, screen);
    if (verb == "press") return ParseButton(arguments, true);
    if (verb == "release") return ParseButton(arguments, false);
    if (verb == "key") return ParseKey(arguments, 0);
    if (verb == "shot" && !arguments.empty()) return Shot{std::string(arguments)};
    const std::optional<int> ticks = ParseNumber(arguments);
    // An empty optional compares less than 0, so a missing or malformed number fails here along
    // with a negative one.
    if (verb == "wait" && ticks >= 0) return Pause{*ticks};
    return std::nullopt;
}

std::optional<int> ParseNumber(std::string_view text) {
    int value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Trailing characters, an empty text and a number too large for an int all give nothing.
    return error == std::errc{} && stop == end ? std::optional(value) : std::nullopt;
}

}  // namespace tarrowyn::platform::headless
