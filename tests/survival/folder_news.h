// Word of the files that other processes write in a folder, from now on.
#pragma once

#include <chrono>

#include "platform/descriptor.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::test {

class FolderNews {
public:
    explicit FolderNews(const TemporaryFolder& folder);

    // Returns as soon as a file is made or written to.
    void AwaitAny(std::chrono::milliseconds patience) const;
    // How often a file with such a name has been replaced since the last call.
    int CountReplaced(bool (*counts)(std::string_view name)) const;

private:
    platform::Descriptor news_;
};

}  // namespace tarrowyn::test
