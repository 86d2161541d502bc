#include "platform/comms/shared_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/descriptor.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace tarrowyn::platform {
namespace {

constexpr mode_t kReadAndWrite = 0666;
constexpr int kOpening = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;

// These locks belong to the opening, as those of DOS do, and not to the process.
bool SetLock(const Descriptor& file, short type, std::size_t count) {
    flock range{.l_type = type, .l_whence = SEEK_SET, .l_len = static_cast<off_t>(count)};
    return fcntl(file.Number(), F_OFD_SETLK, &range) == 0;
}

bool IsOneName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos;
}

}  // namespace

std::optional<std::string> SharedFolderPath(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    // Links are not resolved: a short one is the way to share a folder with an awkward name.
    return (std::filesystem::absolute(folder, error) / "").string();
}

SharedFolder SharedFolder::Open(std::string_view path) {
    SharedFolder shared;
    const bool dosPath = !path.starts_with('/');
    const std::optional<std::string> real = dosPath ? PlaceFolderInHome(path) : std::string(path);
    if (!real) {
        shared.whyNot_ = "it is not in " + HomePath("");
        return shared;
    }
    // Only a way to it, for opening its files: a folder that may be searched but not listed serves.
    Descriptor folder(open(real->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) {
        shared.whyNot_ = std::strerror(errno);
        return shared;
    }
    shared.folder_ = std::make_shared<Descriptor>(std::move(folder));
    shared.ignoresCase_ = dosPath;
    return shared;
}

std::optional<std::string> SharedFolder::Spelt(std::string_view name) const {
    if (!folder_ || !IsOneName(name)) return std::nullopt;
    return ignoresCase_ ? NameIgnoringCase(folder_->Number(), name) : std::string(name);
}

bool SharedFolder::Remove(std::string_view name) const {
    const std::optional<std::string> spelt = Spelt(name);
    return spelt && unlinkat(folder_->Number(), spelt->c_str(), 0) == 0;
}

std::optional<SharedFile> SharedFile::Open(const SharedFolder& folder, std::string_view name,
                                           std::size_t size, Refusal* refusal) {
    const auto refuse = [refusal](Refusal why) {
        if (refusal != nullptr) *refusal = why;
        return std::nullopt;
    };
    const std::optional<std::string> spelt = folder.Spelt(name);
    if (!spelt) return refuse(Refusal::Unopened);
    Descriptor file(openat(folder.folder_->Number(), spelt->c_str(), kOpening));
    if (!file) {
        if (errno == ENOENT) return refuse(Refusal::Missing);
        return refuse(errno == ELOOP ? Refusal::NotOne : Refusal::Unopened);
    }
    // What the name led to a moment ago is no proof of what was opened; the file itself is.
    struct stat status {};
    if (fstat(file.Number(), &status) != 0) return refuse(Refusal::Unopened);
    if (!S_ISREG(status.st_mode) || status.st_nlink != 1 ||
        status.st_size != static_cast<off_t>(size)) {
        return refuse(Refusal::NotOne);
    }
    SharedFile shared;
    shared.file_ = std::make_shared<Descriptor>(std::move(file));
    return shared;
}

std::optional<SharedFile> SharedFile::Create(const SharedFolder& folder, std::string_view name,
                                             ByteView bytes) {
    const std::optional<std::string> spelt = folder.Spelt(name);
    if (!spelt) return std::nullopt;
    // A name that is taken is never followed, not even by a symbolic link.
    Descriptor file(openat(folder.folder_->Number(), spelt->c_str(), kOpening | O_CREAT | O_EXCL,
                           kReadAndWrite));
    if (!file) return std::nullopt;
    SharedFile shared;
    shared.file_ = std::make_shared<Descriptor>(std::move(file));
    if (!shared.Write(bytes)) return std::nullopt;
    return shared;
}

Bytes SharedFile::Read(std::size_t count) const {
    Bytes bytes(count);
    bytes.resize(std::max<ssize_t>(pread(file_->Number(), bytes.data(), count, 0), 0));
    return bytes;
}

bool SharedFile::Write(ByteView bytes) const {
    return pwrite(file_->Number(), bytes.data(), bytes.size(), 0) == std::ssize(bytes);
}

bool SharedFile::TryLock(std::size_t count) const {
    return SetLock(*file_, F_WRLCK, count);
}

void SharedFile::Unlock(std::size_t count) const {
    SetLock(*file_, F_UNLCK, count);
}

}  // namespace tarrowyn::platform
