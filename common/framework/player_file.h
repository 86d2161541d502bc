// Player files: one scrambled record each, in the home.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/framework/player_record.h"
#include "common/framework/scrambler.h"
#include "platform/files.h"

namespace tarrowyn {

inline constexpr std::size_t kLongestBaseName = 8;

// One to eight letters, digits or signs that DOS allows in a name. Nothing else may become a path.
bool IsDosBaseName(std::string_view name);

// A person's running file and the final file of a finished tournament, and a computer player's.
std::string PlayerFilePath(std::string_view name, Tournament kind);
std::string FinalFilePath(std::string_view name, Tournament kind);
inline std::string CharacterFilePath(std::string_view name) {
    return platform::HomePath(name) + ".NPC";
}

// Nothing when the file is missing or empty. Whose record it is, the caller must check.
std::optional<PlayerStuff> ReadPlayerFile(std::string_view path);
// On failure the old file stays, and the terminal is told.
bool WritePlayerFile(std::string_view path, const PlayerStuff& record);

}  // namespace tarrowyn
