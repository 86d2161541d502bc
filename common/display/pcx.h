// PCX pictures: version 5, a byte a pixel, the palette at the end.
#pragma once

#include <span>
#include <string_view>

#include "common/display/screen.h"
#include "platform/bytes.h"

namespace tarrowyn {

enum class PcxResult {
    Ok = 0,
    NotEightBits = 11,
    NoPalette = 12,
    NotPcx = 13,
    ShortHeader = 14,
    CannotOpen = 15,
};

inline constexpr std::size_t kPcxHeaderBytes = 128;

// What a file says of itself. Its rows start at kPcxHeaderBytes.
struct PcxInfo {
    PcxResult result = PcxResult::Ok;
    int depth = 0;
    int bytes_per_line = 0;
    Palette palette{};
};

PcxInfo InspectPcx(ByteView file);

// Decodes the next row into `line`, dropping what does not fit and clearing what is left over.
void ReadPcxLine(ByteReader& codes, int bytes_per_line, std::span<Color> line);

// Draws a picture from the top left corner of whichever screen is up, and takes its palette.
// Neither is touched unless the result is Ok.
PcxResult DrawPCX(ByteView file);
PcxResult LoadPCX(std::string_view sourcefilename);

}  // namespace tarrowyn
