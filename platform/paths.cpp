/*
 * Maps the DOS paths that programs use to real files, on a file system that tells upper from lower
 * case. A path below the home is looked up in the user's own folder, and any other in the
 * installed data, which is only ever searched for existing files. Both go through Descend, which
 * checks and matches one name at a time. The folders themselves are worked out from the
 * environment and from where the running program lies.
 */
#include "platform/paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "platform/files.h"

namespace tarrowyn::platform {
namespace {

namespace fs = std::filesystem;

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// An unset variable and an empty one look the same to the callers.
std::string Setting(const char* name) {
    const char* const value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string UserFolder() {
    if (std::string home = Setting("HOME"); !home.empty()) return home;
    const passwd* const user = getpwuid(getuid());
    return user != nullptr ? user->pw_dir : ".";
}

// An install keeps the games here, below the folder that holds bin/ and share/tarrowyn, so that
// only casino is on the PATH. Every other program, and in the build tree every program, lies in a
// folder just below it.
constexpr std::string_view kInstalledGames = "/libexec/tarrowyn";

// The folder that holds share/tarrowyn.
fs::path Root() {
    // Both /usr/libexec/tarrowyn and /usr/bin lead to /usr: the first loses the whole suffix, the
    // second only its last folder.
    std::string folder = ProgramFolder();
    if (!folder.ends_with(kInstalledGames)) return fs::path(folder).parent_path();
    folder.resize(folder.size() - kInstalledGames.size());
    return folder;
}

const std::string& DataFolder() {
    static const std::string folder = Root() / "share/tarrowyn";
    return folder;
}

// Names come from files and from other stations, so none may lead out of its folder.
bool IsPlainName(std::string_view name) {
    const auto forbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == ':'; };
    return !name.empty() && name != "." && name != ".." && std::ranges::none_of(name, forbidden);
}

// Each name is checked before it is joined, and the spelling found for one folder is where the
// next name is sought. An empty name is refused, so an empty path, a doubled "\" and a "\" at the
// end all give nothing.
std::optional<std::string> Descend(std::string folder, std::string_view relativePath) {
    for (;;) {
        const std::string_view name = relativePath.substr(0, relativePath.find('\\'));
        if (!IsPlainName(name)) return std::nullopt;
        folder = JoinIgnoringCase(folder, name);
        // The last name is the one that fills all that is left of the path.
        if (name.size() == relativePath.size()) return folder;
        relativePath.remove_prefix(name.size() + 1);
    }
}

std::optional<std::string> IfFile(const std::optional<std::string>& path) {
    std::error_code error;
    return path && fs::is_regular_file(*path, error) ? path : std::nullopt;
}

// What follows the home's own path.
std::optional<std::string_view> BelowHome(std::string_view dosPath) {
    const std::string home = HomePath("");
    // substr stops at the end of a shorter path, which then fails to match.
    if (!EqualIgnoringCase(dosPath.substr(0, home.size()), home)) return std::nullopt;
    return dosPath.substr(home.size());
}

}  // namespace

std::string ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

std::string GameProgram(std::string_view name) {
    // Present only in an install. In a build tree the test below fails, and the program's own
    // folder is used.
    const fs::path installed = Root().native() + std::string(kInstalledGames);
    std::error_code error;
    return (fs::is_directory(installed, error) ? installed : fs::path(ProgramFolder())) / name;
}

std::string HomeFolder() {
    if (std::string home = Setting("TARROWYN_HOME"); !home.empty()) return home;
    const std::string data = Setting("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is passed over, as if it were not set.
    return (data.starts_with('/') ? data : UserFolder() + "/.local/share") + "/tarrowyn";
}

std::string JoinIgnoringCase(const std::string& folder, std::string_view name) {
    std::string exact = folder + '/' + std::string(name);
    std::error_code error;
    // An exact match wins over entries that differ in case, and spares the search through the
    // folder.
    if (fs::exists(exact, error)) return exact;

    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        if (EqualIgnoringCase(entry->path().filename().native(), name)) return entry->path();
    }
    // Also reached when the folder cannot be read or does not exist, so a caller gets a usable
    // path for a file yet to be made.
    return exact;
}

std::optional<std::string> FindFile(std::string_view dosPath) {
    const std::optional<std::string_view> name = BelowHome(dosPath);
    if (!name) return IfFile(Descend(DataFolder(), dosPath));
    // The user's own copy hides the one that came with the data.
    if (auto own = IfFile(Descend(HomeFolder(), *name))) return own;
    return IfFile(Descend(DataFolder() + "/wyrn", *name));
}

std::optional<std::string> PlaceInHome(std::string_view dosPath) {
    const std::optional<std::string_view> name = BelowHome(dosPath);
    return name ? Descend(HomeFolder(), *name) : std::nullopt;
}

std::optional<std::string> PlaceFolderInHome(std::string_view dosPath) {
    std::optional<std::string_view> name = BelowHome(dosPath);
    if (!name) return std::nullopt;
    // Descend would refuse the empty name after a final "\", and likewise the empty path that
    // stands for the home itself.
    if (name->ends_with('\\')) name->remove_suffix(1);
    return name->empty() ? HomeFolder() : Descend(HomeFolder(), *name);
}

std::string NameIgnoringCase(int folder, std::string_view name) {
    std::string spelt(name);
    struct stat status {};
    // Without following links, so that a link whose target is gone still counts as an entry of
    // that name.
    if (fstatat(folder, spelt.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0) return spelt;

    // Opened anew because closedir closes the descriptor it was given, and the caller's `folder`
    // has to stay open.
    const int listing = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* const entries = listing >= 0 ? fdopendir(listing) : nullptr;
    if (entries == nullptr) {
        // fdopendir takes over the descriptor only when it succeeds, so after a failure it is
        // closed here.
        if (listing >= 0) close(listing);
        return spelt;
    }
    while (const dirent* const entry = readdir(entries)) {
        if (EqualIgnoringCase(entry->d_name, name)) {
            spelt = entry->d_name;
            break;
        }
    }
    closedir(entries);
    return spelt;
}

}  // namespace tarrowyn::platform
