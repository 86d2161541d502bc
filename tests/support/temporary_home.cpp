/*
 * Makes a folder for a test, gives access to the files in it and removes it at the end.
 * TemporaryHome also points an environment variable at the folder, and puts the former value back
 * before the base class deletes the folder.
 */
#include "tests/support/temporary_home.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tarrowyn::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHomeVariable = "TARROWYN_HOME";

}  // namespace

TemporaryFolder::TemporaryFolder() {
    const fs::path parent = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
    path_ = parent / "tarrowyn-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so path_ holds the real name from here on.
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code remove_all does not throw on a file system error, which in a destructor
    // would end the process.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TemporaryFolder::Write(std::string_view name, ByteView contents) const {
    std::ofstream file(PathOf(name), std::ios::binary);
    file << std::string(contents.begin(), contents.end());
    // Flushing here brings a failed write to light; the stream's destructor would keep it quiet.
    if (!file.flush()) throw std::runtime_error("cannot write " + PathOf(name));
}

std::optional<Bytes> TemporaryFolder::Read(std::string_view name) const {
    return ReadRealFile(PathOf(name));
}

std::vector<std::string> TemporaryFolder::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename());
    // A directory is listed in no particular order.
    std::ranges::sort(names);
    return names;
}

TemporaryHome::TemporaryHome() {
    // Copied into a string, as the setenv below may invalidate what getenv returned.
    if (const char* const former = std::getenv(kHomeVariable)) formerHome_ = former;
    setenv(kHomeVariable, Path().c_str(), 1);
}

TemporaryHome::~TemporaryHome() {
    if (formerHome_) {
        setenv(kHomeVariable, formerHome_->c_str(), 1);
    } else {
        // A variable that was not set is removed again, which is not the same as leaving it empty.
        unsetenv(kHomeVariable);
    }
}

// No value means that the file could not be opened; an empty file gives empty Bytes.
std::optional<Bytes> ReadRealFile(const std::string& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream contents;
    contents << file.rdbuf();
    return BytesOf(contents.str());
}

std::string BuildPath(std::string_view relativePath) {
    return TARROWYN_BUILD_DIR "/" + std::string(relativePath);
}

}  // namespace tarrowyn::test
