/*
 * Writes the generator's files under one folder and checks them against what the programs load.
 * NameOf brings each DOS path to one form, which is the key for written sizes and for requirements
 * alike. The two may be noted in either order and from different threads, under one mutex, and
 * CheckRequired compares them at the end.
 */
#include "assets/output.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace tarrowyn::assets {
namespace {

constexpr std::string_view kDriveRoot = "c:\\";
// As a buffer size, this makes CheckFits pass for every file.
constexpr std::size_t kAnySize = std::numeric_limits<std::size_t>::max();

// The file's name under the data folder.
std::string NameOf(std::string_view path) {
    std::string name(path);
    // The order matters, as `kDriveRoot` is in lower case and has a backslash: "C:\Wyrn\CHARS.DTA"
    // becomes "wyrn/chars.dta".
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (name.starts_with(kDriveRoot)) name.erase(0, kDriveRoot.size());
    std::ranges::replace(name, '\\', '/');
    return name;
}

void CheckFits(const std::string& name, std::size_t size, std::size_t bufferSize) {
    if (size <= bufferSize) return;
    throw std::runtime_error(name + " has " + std::to_string(size) +
                             " bytes, but its buffer holds " + std::to_string(bufferSize));
}

}  // namespace

Output::Output(std::string folder, std::string previewFolder)
    : folder_(std::move(folder)), previewFolder_(std::move(previewFolder)) {
    if (!previewFolder_.empty()) std::filesystem::create_directories(previewFolder_);
}

void Output::Write(std::string_view path, ByteView bytes) {
    const std::string name = NameOf(path);
    const std::filesystem::path target = std::filesystem::path(folder_) / name;

    const std::lock_guard lock(mutex_);
    // Throws before the file is opened, so the first version stays intact.
    if (!sizes_.emplace(name, bytes.size()).second)
        throw std::runtime_error(name + " is made twice");
    std::filesystem::create_directories(target.parent_path());
    std::ofstream file(target, std::ios::binary);
    std::ranges::copy(bytes, std::ostreambuf_iterator<char>(file));
    // A failed open leaves the stream in error too, so this one test covers both.
    if (!file.flush()) throw std::runtime_error("cannot write " + target.string());
}

void Output::Write(const DataFile& file, ByteView bytes) {
    // Comes first, so that an oversized file is neither written nor recorded.
    CheckFits(NameOf(file.path), bytes.size(), file.bufferSize);
    Write(file.path, bytes);
}

void Output::Require(std::string_view path) {
    Require(DataFile{path, kAnySize});
}

void Output::Require(const DataFile& file) {
    if (file.path.empty()) return;
    const std::lock_guard lock(mutex_);
    // A file may be listed more than once with different buffers; each entry is checked by itself.
    required_.push_back({NameOf(file.path), file.bufferSize});
}

void Output::Require(const ProgramFiles& program) {
    for (const DataFile& sheet : program.cardSheets) Require(sheet);
    // Names and sizes are parallel lists: the font files are common to the programs, the buffers
    // are each program's own.
    for (std::size_t font = 0; font < fontimgfilenames.size(); ++font) {
        Require(DataFile{fontimgfilenames[font], program.fontbufsizes[font]});
    }
    Require(program.chipSheet);
    Require(program.tablePicture);
    Require(program.buttonSheet);
}

void Output::CheckRequired() const {
    const std::lock_guard lock(mutex_);
    for (const Requirement& file : required_) {
        const auto made = sizes_.find(file.name);
        // An empty file counts as missing.
        if (made == sizes_.end() || made->second == 0) {
            throw std::runtime_error("a program needs " + file.name + ", which nothing makes");
        }
        // Needed even after Write, whose plain form knows no buffer size.
        CheckFits(file.name, made->second, file.bufferSize);
    }
}

std::string Output::PreviewPath(std::string_view path) const {
    if (previewFolder_.empty()) return "";
    // Only the file's own name is kept: "pic\menu.pcx" becomes "menu.pcx.png" in the preview
    // folder.
    return previewFolder_ + "/" + std::filesystem::path(NameOf(path)).filename().string() + ".png";
}

std::string ReadSource(std::string_view path) {
    const std::filesystem::path source = std::filesystem::path(TARROWYN_ASSETS_DIR) / path;
    std::ifstream file(source, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + source.string());
    return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace tarrowyn::assets
