// The one call that the display layer makes upward. The framework defines it.
#pragma once

#include <string_view>

namespace tarrowyn {

enum class FatalError {
    OutOfMemory = 1,
    FileNotFound = 2,
    TableTooBig = 5,
    FileTooLarge = 7,
    NoCharacterFile = 8,
    InvalidCharacter = 9,
    NoPlayers = 10,
};

// Prints the error's message, which may name the file `oopsname`, and ends the program.
[[noreturn]] void fatalerror(FatalError type, std::string_view oopsname = {});

}  // namespace tarrowyn
