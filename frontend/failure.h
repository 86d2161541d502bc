// How the front end fails: with a std::runtime_error whose text is one line for the user.
#pragma once

#include <stdexcept>
#include <string_view>

#include "platform/files.h"

namespace tarrowyn::casino {

// The command line is at fault.
struct BadArgument : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void WriteOrFail(std::string_view path, ByteView contents, platform::Durability durability) {
    if (!platform::ReplaceFile(path, contents, durability)) {
        throw std::runtime_error("cannot write " + platform::LastFileError());
    }
}

}  // namespace tarrowyn::casino
