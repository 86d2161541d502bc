// Folders that last as long as a test.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace tarrowyn::test {

// A new, empty folder; in memory where possible, so that syncing a file takes no time. Its files
// are reached by their exact names, without the platform's help.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path_; }
    std::string PathOf(std::string_view name) const { return path_ + '/' + std::string(name); }

    void Write(std::string_view name, ByteView contents) const;
    void Write(std::string_view name, std::string_view text) const { Write(name, BytesOf(text)); }
    std::optional<Bytes> Read(std::string_view name) const;
    // In alphabetical order.
    std::vector<std::string> Names() const;

private:
    std::string path_;
};

// While it lives, it is "c:\wyrn\" for this process and for the programs that it starts.
class TemporaryHome : public TemporaryFolder {
public:
    TemporaryHome();
    ~TemporaryHome();

private:
    std::optional<std::string> formerHome_;
};

// A file by its real path.
std::optional<Bytes> ReadRealFile(const std::string& path);

// The real path of something in the build tree, such as "headless/craps".
std::string BuildPath(std::string_view relativePath);

}  // namespace tarrowyn::test
