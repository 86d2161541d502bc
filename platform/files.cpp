/*
 * Reads files whole and replaces them whole. A replacement is written to a draft in the target's
 * own folder and then renamed over it, so a reader finds either the old file or the new one.
 * Reading searches wherever FindFile looks, while replacing and removing go through PlaceInHome
 * and fail when it gives no place. Only a failed replacement sets the error text.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "platform/descriptor.h"
#include "platform/paths.h"
#include "platform/run_state.h"

namespace tarrowyn::platform {
namespace {

namespace fs = std::filesystem;

// Far more than any file of the suite holds, and little enough to read whole.
constexpr off_t kLargestFile = 64 << 20;
// The process's umask takes away from these permissions.
constexpr mode_t kReadAndWrite = 0666;
// The writer's process number follows, as two programs may share a home.
constexpr std::string_view kDraftPrefix = ".draft-";

std::string lastError;
bool homeSwept = false;
const RunState atStart(lastError, homeSwept);

bool Fail(std::string_view path, std::string_view reason) {
    lastError = std::string(path) + ": " + std::string(reason);
    return false;
}

// On failure errno says why.
bool WriteNewFile(const fs::path& path, ByteView contents, Durability durability) {
    // A symbolic link under the draft's name makes the open fail instead of being written through.
    Descriptor file(
        open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, kReadAndWrite));
    if (!file) return false;
    while (!contents.empty()) {
        const ssize_t written = write(file.Number(), contents.data(), contents.size());
        if (written < 0) return false;
        contents = contents.subspan(written);
    }
    // Close() counts as well, since some file systems report a failed write only then.
    return (durability == Durability::Scratch || fsync(file.Number()) == 0) && file.Close();
}

// A program that was killed while it wrote has left its draft behind.
void RemoveStaleDrafts(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (!name.starts_with(kDraftPrefix)) continue;
        pid_t writer = 0;
        std::from_chars(name.data() + kDraftPrefix.size(), name.data() + name.size(), writer);
        // Signal 0 sends nothing and only asks whether the process exists. ESRCH alone proves it
        // gone: EPERM would mean that it runs under another user. A name without a number leaves
        // `writer` at 0, which kill() would take for our own process group.
        if (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH) unlink(entry->path().c_str());
    }
}

// Makes a rename last. Some file systems refuse, and the file is whole either way.
void SyncFolder(const fs::path& path) {
    const Descriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) fsync(folder.Number());
}

}  // namespace

std::optional<Bytes> ReadFile(std::string_view path) {
    const std::optional<std::string> real = FindFile(path);
    if (!real) return std::nullopt;
    const Descriptor file(open(real->c_str(), O_RDONLY | O_CLOEXEC));
    struct stat status {};
    // The size comes from the opened file, not from its name, so both belong to the same file.
    if (!file || fstat(file.Number(), &status) != 0 || status.st_size > kLargestFile) {
        return std::nullopt;
    }

    Bytes contents(status.st_size);
    for (std::span<std::uint8_t> rest = contents; !rest.empty();) {
        const ssize_t count = read(file.Number(), rest.data(), rest.size());
        // A file that has shrunk since its size was taken gives nothing, not a part. An empty one
        // skips the loop and gives empty contents.
        if (count <= 0) return std::nullopt;
        rest = rest.subspan(count);
    }
    return contents;
}

bool FileExists(std::string_view path) {
    return FindFile(path).has_value();
}

bool ReplaceFile(std::string_view path, ByteView contents, Durability durability) {
    const std::optional<std::string> real = PlaceInHome(path);
    if (!real) return Fail(path, "Not the name of a file in " + HomeFolder());

    const fs::path folder = fs::path(*real).parent_path();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return Fail(*real, error.message());
    if (!std::exchange(homeSwept, true)) RemoveStaleDrafts(folder);

    // rename() cannot cross file systems, so the draft lies beside its target.
    const fs::path draft = folder / (std::string(kDraftPrefix) + std::to_string(getpid()));
    if (!WriteNewFile(draft, contents, durability) || rename(draft.c_str(), real->c_str()) != 0) {
        // Taken before unlink(), which may overwrite errno.
        const std::string reason = std::strerror(errno);
        unlink(draft.c_str());
        return Fail(*real, reason);
    }
    // The contents were synced before the rename; this syncs the new name.
    if (durability == Durability::Keep) SyncFolder(folder);
    return true;
}

bool RemoveFile(std::string_view path) {
    const std::optional<std::string> real = PlaceInHome(path);
    return real && unlink(real->c_str()) == 0;
}

// A later success does not clear the text, so it means something only right after a failure.
std::string LastFileError() {
    return lastError;
}

}  // namespace tarrowyn::platform
