// Where the DOS paths of the programs really lead. For the platform only.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarrowyn::platform {

// The folder that holds the running program.
std::string ProgramFolder();
// Where casino finds a game's program: in an install's libexec/tarrowyn, or else beside casino.
std::string GameProgram(std::string_view name);
// The folder that "c:\wyrn\" stands for. It may not exist yet.
std::string HomeFolder();

// `folder` joined with `name`, spelt as an entry of the folder is if one differs only in case.
std::string JoinIgnoringCase(const std::string& folder, std::string_view name);

// The real path of an existing file, in the home or the data folder.
std::optional<std::string> FindFile(std::string_view dosPath);
// The real path of a file of the home, existing or not; nothing for a path that leads elsewhere.
std::optional<std::string> PlaceInHome(std::string_view dosPath);
// The same for a folder, whose path may end with a "\".
std::optional<std::string> PlaceFolderInHome(std::string_view dosPath);
// The name of an entry of the open folder that differs from `name` only in letter case, if the
// folder has no entry of that name itself; or else `name`.
std::string NameIgnoringCase(int folder, std::string_view name);

}  // namespace tarrowyn::platform
