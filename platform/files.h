// Files by their DOS paths, whatever the letter case. "c:\wyrn\NAME" is in the player's home, or
// failing that among the shipped files; a relative path is in the data folder, which is read-only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace tarrowyn::platform {

inline std::string HomePath(std::string_view name) {
    return "c:\\wyrn\\" + std::string(name);
}

// The whole file, or nothing when it cannot be read.
std::optional<Bytes> ReadFile(std::string_view path);
bool FileExists(std::string_view path);

enum class Durability {
    Keep,     // on the disk before the call returns
    Scratch,  // of no use after this run
};

// Replaces a file of the home whole: whatever happens, it holds its old bytes or the new ones.
// False on failure, and then LastFileError() says why.
[[nodiscard]] bool ReplaceFile(std::string_view path, ByteView contents,
                               Durability durability = Durability::Keep);

// Deletes a file of the home; false when there was none or it stays. There are no wildcards.
bool RemoveFile(std::string_view path);

// The real path and the reason of the last failed ReplaceFile, for a person to read.
std::string LastFileError();

}  // namespace tarrowyn::platform
