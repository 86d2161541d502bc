// One fuzzer for each kind of bytes that reach the programs from outside.
#pragma once

#include <string_view>
#include <vector>

#include "platform/bytes.h"

namespace tarrowyn::test {

using Seeds = std::vector<Bytes>;

struct Fuzzer {
    std::string_view name;
    // Sound inputs to start from.
    Seeds (*seeds)();
    void (*read)(ByteView input);
};

std::vector<Fuzzer> DataFuzzers();
std::vector<Fuzzer> HomeFuzzers();
std::vector<Fuzzer> LinkFuzzers();

// The generated files of one folder, such as "pic", whose names end so.
Seeds ShippedFiles(std::string_view folder, std::string_view ending);

// What a reader promises. To the fuzzer a broken promise is a crash.
void Require(bool kept, std::string_view promise);

}  // namespace tarrowyn::test
