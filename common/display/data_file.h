// Reading a file that the program cannot do without.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/display/fatal_error.h"
#include "platform/bytes.h"

namespace tarrowyn {

// The whole file. One that is missing, empty or longer than `limit` ends the program.
Bytes LoadDataFile(std::string_view path, std::size_t limit = SIZE_MAX,
                   FatalError tooLong = FatalError::FileTooLarge);

}  // namespace tarrowyn
