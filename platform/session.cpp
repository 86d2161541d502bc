/*
 * Finds out who is playing, lists and claims the home folder, and runs a game as a child process
 * until it ends. ClaimHome and RunGame throw when they fail, while UserName and ListHome make do
 * with an empty result.
 */
#include "platform/session.h"

#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/descriptor.h"
#include "platform/paths.h"
#include "platform/signals.h"

namespace tarrowyn::platform {
namespace {

constexpr int kKilledBySignal = 128;

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

}  // namespace

std::string UserName() {
    if (const char* const name = std::getenv("USER")) return name;
    const passwd* const user = getpwuid(getuid());
    return user != nullptr ? user->pw_name : "";
}

std::vector<HomeFile> ListHome() {
    namespace fs = std::filesystem;
    const auto now = fs::file_time_type::clock::now();
    std::vector<HomeFile> files;
    std::error_code error;
    // A folder that cannot be read gives the end iterator at once, and so an empty list.
    for (fs::directory_iterator entry(HomeFolder(), error), end; entry != end;
         entry.increment(error)) {
        const auto written = entry->last_write_time(error);
        // An entry whose time cannot be read, such as a file deleted since it was listed, is left
        // out.
        if (!error) files.push_back({entry->path().filename(), now - written});
    }
    std::ranges::sort(files, {}, &HomeFile::age);
    return files;
}

void ClaimHome() {
    const std::string home = HomeFolder();
    std::error_code error;
    std::filesystem::create_directories(home, error);
    if (error) Fail(error.value(), "cannot make " + home);

    // The lock is on the folder itself, so there is no file to go stale. A game inherits the
    // descriptor, and so keeps the claim even if the front end is killed.
    static const Descriptor folder(open(home.c_str(), O_RDONLY | O_DIRECTORY));
    if (!folder) Fail(errno, "cannot open " + home);
    // A file system that has no locks is no reason not to play.
    if (flock(folder.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // LOCK_NB brings a second program here at once, instead of leaving it to wait for the
        // first to end.
        throw std::runtime_error("another casino is already using " + home);
    }
}

int RunGame(const std::string& name, std::vector<std::string> arguments) {
    std::string path = GameProgram(name);
    // The words point into `path` and `arguments`, so neither may change before the spawn. The
    // null marks the end of the list.
    std::vector<char*> words{path.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    CatchQuitSignals();
    pid_t child = 0;
    const int error = posix_spawn(&child, path.c_str(), nullptr, nullptr, words.data(), environ);
    // posix_spawn returns its error instead of setting errno.
    if (error != 0) Fail(error, "cannot start " + path);

    PassQuitSignalsTo(child);
    int status = 0;
    const pid_t ended = waitpid(child, &status, 0);
    // Once the child has been waited for, its number may go to another process, which must not be
    // sent the signals.
    PassQuitSignalsTo(0);
    if (ended != child) Fail(errno, "lost track of " + path);
    // An exit status of 3 stays 3, and death by signal 9 gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : kKilledBySignal + WTERMSIG(status);
}

}  // namespace tarrowyn::platform
