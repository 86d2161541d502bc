// A file that several stations read and write in place, with locks on ranges of its bytes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes.h"

namespace tarrowyn::platform {

class Descriptor;

// The absolute path of a folder of this machine, with a "/" at its end; nothing for no folder.
std::optional<std::string> SharedFolderPath(const std::string& folder);

class SharedFile {
public:
    enum class IfMissing { Fail, Create };

    // `path` is an absolute path of this machine or a DOS path in the home. Other people write to
    // its folder, so nothing but a plain file with no other name is opened, and no symbolic link
    // is followed to it.
    static std::optional<SharedFile> Open(std::string_view path, IfMissing ifMissing);

    // The first `count` bytes, or as many as there are.
    Bytes Read(std::size_t count) const;
    // Replaces the first bytes and leaves the rest.
    bool Write(ByteView bytes) const;

    // Locks the first `count` bytes against every other opening of the file, without waiting.
    // The holder may lock them again, and succeeds.
    bool TryLock(std::size_t count) const;
    void Unlock(std::size_t count) const;

private:
    std::shared_ptr<Descriptor> file_;
};

}  // namespace tarrowyn::platform
