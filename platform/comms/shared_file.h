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
    // Of one that did not open, in a few words.
    const std::string& WhyNot() const { return whyNot_; }

    // Takes the name out of the folder, whatever file or link has it. A file with another name
    // keeps that one. False when nothing had the name.
    bool Remove(std::string_view name) const;

private:
    friend class SharedFile;

    // As the folder spells it, when letter case does not count; nothing for a name with a "/".
    std::optional<std::string> Spelt(std::string_view name) const;

    std::shared_ptr<Descriptor> folder_;
    // As in all of the home, the name of a file of a DOS path may differ in letter case.
    bool ignoresCase_ = false;
    std::string whyNot_;
};

class SharedFile {
public:
    // Why a file did not open.
    enum class Refusal {
        Missing,  // nothing has the name
        NotOne,   // a symbolic link has it, or a file that is not plain, of the size or of one name
        Unopened,  // whatever has it could not be opened, or looked at
    };

    // A file of the folder that must be `size` bytes long. Whoever can make names in the folder can
    // give any file of the disk a second name there and take it away again, faster than a name can
    // be looked at. So only what the opened file shows of itself is believed: a plain file of that
    // size, with no other name, reached through no symbolic link.
    static std::optional<SharedFile> Open(const SharedFolder& folder, std::string_view name,
                                          std::size_t size, Refusal* refusal = nullptr);
    // A new file of the folder, holding `bytes`. Nothing when the name is taken, whatever has it.
    static std::optional<SharedFile> Create(const SharedFolder& folder, std::string_view name,
                                            ByteView bytes);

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
