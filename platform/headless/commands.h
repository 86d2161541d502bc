// The lines that drive the headless host:
//
//     move X Y                                  in the current screen's pixels
//     press left|right, release left|right
//     key NAME                                  such as S, Space, Esc, Up, F1, Alt-Q, Ctrl-Break
//     wait TICKS
//     shot FILE                                 the screen as shown, as a binary PPM
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/host.h"

namespace tarrowyn::platform::headless {

struct Pause {
    int ticks = 0;
};

struct Shot {
    std::string file;
};

using Command = std::variant<host::Event, Pause, Shot>;

// Nothing for a line that makes no sense.
std::optional<Command> ParseCommand(std::string_view line, Size screen);

// The whole of `text` as a decimal number.
std::optional<int> ParseNumber(std::string_view text);

}  // namespace tarrowyn::platform::headless
