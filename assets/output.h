// Where the generator's files go, and the checks that every program will be able to load them.
#pragma once

#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/framework/program_files.h"
#include "platform/bytes.h"

namespace tarrowyn::assets {

// Paths are the DOS paths that the programs use: "pic\\menu.pcx", "c:\\wyrn\\chars.dta".
// Every failure is a std::runtime_error. Subjects may share an Output across threads.
class Output {
public:
    // With a `previewFolder`, pictures and sheets are also saved there as PNG.
    explicit Output(std::string folder, std::string previewFolder = "");

    void Write(std::string_view path, ByteView bytes);
    // Fails when the bytes outgrow the file's buffer.
    void Write(const DataFile& file, ByteView bytes);

    // Notes files that a program loads, whichever subject makes them.
    void Require(std::string_view path);
    void Require(const DataFile& file);
    void Require(const ProgramFiles& program);
    // Fails unless every required file has been written and fits.
    void CheckRequired() const;

    // Where the preview of a file goes; empty when none is wanted.
    std::string PreviewPath(std::string_view path) const;

private:
    struct Requirement {
        std::string name;
        std::size_t bufferSize;
    };

    std::string folder_;
    std::string previewFolder_;
    mutable std::mutex mutex_;
    std::map<std::string, std::size_t> sizes_;
    std::vector<Requirement> required_;
};

// A text file of the generator's own, by its path under assets/.
std::string ReadSource(std::string_view path);

}  // namespace tarrowyn::assets
