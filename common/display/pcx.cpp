/*
 * Checks, decodes and draws run-length coded pictures. InspectPcx validates the header and the
 * palette at the end of the file before a row is decoded. ReadPcxLine then takes the rows one
 * after another from a shared reader, so they must be read in order from the top.
 */
#include "common/display/pcx.h"

#include <algorithm>

#include "platform/files.h"

namespace tarrowyn {
namespace {

constexpr int kManufacturer = 10;
constexpr int kVersion = 5;
constexpr int kBitsPerPixel = 8;
constexpr std::size_t kBytesPerLineOffset = 66;

constexpr int kPaletteMarker = 0x0C;
constexpr std::size_t kPaletteBytes = 1 + 3 * kDialogColors;
// The file has eight bits a component and the adapter six.
constexpr int kDacShift = 2;

constexpr int kRunFlags = 0xC0;
constexpr int kDeepestPicture = 640;

// A file that is cut short ends in long runs of the last colour.
Color NextCode(ByteReader& codes) {
    // 255 has both run flags set, so past the end each pair of reads gives a run of 63 pixels of
    // colour 255, and the row still gets finished.
    return codes.AtEnd() ? UINT8_MAX : codes.U8();
}

}  // namespace

PcxInfo InspectPcx(ByteView file) {
    if (file.size() < kPcxHeaderBytes) return {PcxResult::ShortHeader};
    // The fields are read in sequence, so those not needed must still be read to reach the next.
    ByteReader header(file);
    if (header.U8() != kManufacturer || header.U8() != kVersion) return {PcxResult::NotPcx};
    header.U8();  // encoding
    if (header.U8() != kBitsPerPixel) return {PcxResult::NotEightBits};
    header.U16();  // xmin
    const int ymin = header.U16();
    header.U16();  // xmax
    const int ymax = header.U16();

    if (file.size() < kPaletteBytes) return {PcxResult::NoPalette};
    ByteReader palette(file.last(kPaletteBytes));
    if (palette.U8() != kPaletteMarker) return {PcxResult::NoPalette};

    PcxInfo info;
    // Both rows count: 0 to 479 gives 480. The cast wraps to 16 bits, so the depth is never
    // negative, but it can reach 65535 and callers cap it.
    info.depth = static_cast<std::uint16_t>(ymax - ymin + 1);
    info.bytes_per_line = ByteReader(file, kBytesPerLineOffset).U16();
    for (platform::DacColor& color : info.palette) {
        color.red = palette.U8() >> kDacShift;
        color.green = palette.U8() >> kDacShift;
        color.blue = palette.U8() >> kDacShift;
    }
    return info;
}

void ReadPcxLine(ByteReader& codes, int bytes_per_line, std::span<Color> line) {
    std::ranges::fill(line, kBlack);
    const int visible = std::min(bytes_per_line, static_cast<int>(line.size()));
    for (int x = 0; x < bytes_per_line;) {
        int count = 1;
        Color color = NextCode(codes);
        // The low six bits are the count: C5h and then 7 gives five pixels of colour 7. A colour
        // of C0h or more therefore has to be written as a run, even for one pixel.
        if ((color & kRunFlags) == kRunFlags) {
            count = color & ~kRunFlags;
            color = NextCode(codes);
        }
        // Pixels beyond the visible part are decoded but not stored, which keeps the reader in
        // step for the next row.
        if (x < visible) std::fill_n(&line[x], std::min(count, visible - x), color);
        x += count;
    }
}

PcxResult DrawPCX(ByteView file) {
    const PcxInfo info = InspectPcx(file);
    if (info.result != PcxResult::Ok) return info.result;

    ByteReader codes(file, kPcxHeaderBytes);
    Bytes line(platform::ScreenSize().width);
    for (int y = 0; y < std::min(info.depth, kDeepestPicture); ++y) {
        ReadPcxLine(codes, info.bytes_per_line, line);
        DisplayPartialLine({0, y}, line);
    }
    vgapalette = info.palette;
    ApplyPalette();
    return PcxResult::Ok;
}

PcxResult LoadPCX(std::string_view sourcefilename) {
    const std::optional<Bytes> file = platform::ReadFile(sourcefilename);
    return file ? DrawPCX(*file) : PcxResult::CannotOpen;
}

}  // namespace tarrowyn
