/*
 * Reads a whole file and hands every failure to fatalerror, which does not return, so a caller
 * needs no check.
 */
#include "common/display/data_file.h"

#include <utility>

#include "platform/files.h"

namespace tarrowyn {

Bytes LoadDataFile(std::string_view path, std::size_t limit, FatalError tooLong) {
    std::optional<Bytes> file = platform::ReadFile(path);
    if (!file || file->empty()) fatalerror(FatalError::FileNotFound, path);
    // A file of exactly `limit` bytes still passes.
    if (file->size() > limit) fatalerror(tooLong, path);
    return std::move(*file);
}

}  // namespace tarrowyn
