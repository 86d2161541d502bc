#include "platform/comms/shared_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/descriptor.h"
#include "platform/paths.h"

namespace tarrowyn::platform {
namespace {

constexpr mode_t kReadAndWrite = 0666;

// These locks belong to the opening, as those of DOS do, and not to the process.
bool SetLock(const Descriptor& file, short type, std::size_t count) {
    flock range{.l_type = type, .l_whence = SEEK_SET, .l_len = static_cast<off_t>(count)};
    return fcntl(file.Number(), F_OFD_SETLK, &range) == 0;
}

}  // namespace

std::optional<std::string> SharedFolderPath(const std::string& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    // Links are not resolved: a short one is the way to share a folder with an awkward name.
    return (std::filesystem::absolute(folder, error) / "").string();
}

SharedFolder SharedFolder::Open(std::string_view path) {
    const bool dosPath = !path.starts_with('/');
    const std::optional<std::string> real = dosPath ? PlaceFolderInHome(path) : std::string(path);
    if (!real) return {};
    // Only a way to it, for opening its files: a folder that may be searched but not listed serves.
    Descriptor folder(open(real->c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return {};

    SharedFolder shared;
    shared.folder_ = std::make_shared<Descriptor>(std::move(folder));
    shared.ignoresCase_ = dosPath;
    return shared;
}

std::optional<SharedFile> SharedFile::Open(const SharedFolder& folder, std::string_view name,
                                           IfMissing ifMissing) {
    if (!folder || name.find('/') != std::string_view::npos) return std::nullopt;
    const int where = folder.folder_->Number();
    const std::string spelt =
        folder.ignoresCase_ ? NameIgnoringCase(where, name) : std::string(name);

    const int creation = ifMissing == IfMissing::Create ? O_CREAT : 0;
    Descriptor file(openat(where, spelt.c_str(),
                           O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | creation, kReadAndWrite));
    // A second name would be that of a file anywhere on the machine that the station can write.
    struct stat status {};
    if (!file || fstat(file.Number(), &status) != 0 || !S_ISREG(status.st_mode) ||
        status.st_nlink > 1) {
        return {};
    }

    SharedFile shared;
    shared.file_ = std::make_shared<Descriptor>(std::move(file));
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
