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

// A folder that other people write to, opened once. Whatever is later moved or linked under its
// name is never followed: a folder that has gone from under its name is still this one.
class SharedFolder {
public:
    // None, in which no file opens.
    SharedFolder() = default;
    // `path` is an absolute path of this machine, or a DOS path of a folder in the home; either may
    // end with a separator. A symbolic link to the folder is followed here, and only here.
    static SharedFolder Open(std::string_view path);

    explicit operator bool() const { return folder_ != nullptr; }

private:
    friend class SharedFile;

    std::shared_ptr<Descriptor> folder_;
    // As in all of the home, the name of a file of a DOS path may differ in letter case.
    bool ignoresCase_ = false;
};

class SharedFile {
public:
    enum class IfMissing { Fail, Create };

    // `name` is that of a file in the folder, with no "/". Other people write to the folder, so
    // nothing but a plain file with no other name is opened, and no symbolic link is followed to
    // it.
    static std::optional<SharedFile> Open(const SharedFolder& folder, std::string_view name,
                                          IfMissing ifMissing);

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
