/*
 * Draws, reads and saves pixels on whichever screen is up, getting video memory from the platform
 * one row at a time and clipping columns to the length of that row. The current video mode decides
 * how many colours count and how far down an area can be saved. The last two functions convert the
 * whole table screen to and from bit planes, and each is the inverse of the other.
 */
#include "common/display/screen.h"

#include <algorithm>
#include <cstring>

#include "platform/run_state.h"

namespace tarrowyn {
namespace {

constexpr int kPixelsPerByte = 8;

bool TableIsUp() {
    return platform::CurrentVideoMode() == platform::VideoMode::Table;
}

Color ColorMask() {
    // One less than the number of colours, which serves as a bit mask because that number is a
    // power of two.
    return (TableIsUp() ? kTableColors : kDialogColors) - 1;
}

// The columns `left` to `right` of a row, as far as the row has them.
template <typename Pixel>
std::span<Pixel> Columns(std::span<Pixel> row, int left, int right) {
    const int width = static_cast<int>(row.size());
    left = std::clamp(left, 0, width);
    // `right` is clamped to no less than `left`, so the length cannot be negative. In a row of
    // 640, columns -5 to 3 become 0 to 3, and 650 to 660 become an empty span.
    return row.subspan(left, std::clamp(right, left, width) - left);
}

}  // namespace

Palette vgapalette{};
const platform::RunState atStart(vgapalette);

void Set640x480Mode() {
    platform::SetVideoMode(platform::VideoMode::Table);
}

void Set320x200Mode() {
    platform::SetVideoMode(platform::VideoMode::Dialog);
}

void ApplyPalette() {
    // Passes only as many entries as the current screen has colours, so the mode must be set
    // before the palette.
    platform::SetPalette(std::span(vgapalette).first(ColorMask() + 1));
}

void putapixel(Point at, Color color) {
    FillRect(RectAt(at, {1, 1}), color);
}

Color getapixel(Point at) {
    // A point beside the row gives an empty span and so reads as black.
    const ByteView pixel = Columns(platform::ReadVideoRow(at.y), at.x, at.x + 1);
    return pixel.empty() ? kBlack : pixel.front() & ColorMask();
}

void DisplayPartialLine(Point from, ByteView pixels) {
    const std::span<Color> row = platform::WriteVideoRow(from.y);
    const int left = std::max(from.x, 0);
    const int right = std::min<int>(from.x + pixels.size(), row.size());
    if (left >= right) return;
    // Skips the pixels cut off on the left: ten pixels from x -3 give left 0 and right 7, so the
    // copy starts at the fourth pixel and takes seven.
    std::memcpy(row.data() + left, pixels.data() + (left - from.x), right - left);
}

void FillRect(RECT area, Color color) {
    for (int y = area.top; y < area.bottom; ++y) {
        const auto row = Columns(platform::WriteVideoRow(y), area.left, area.right);
        std::fill_n(row.data(), row.size(), color);
    }
}

void SwapColors(RECT area, Color oldcolor, Color newcolor) {
    const Color mask = ColorMask();
    for (int y = area.top; y < area.bottom; ++y) {
        for (Color& pixel : Columns(platform::WriteVideoRow(y), area.left, area.right)) {
            // Compares only the bits that the screen shows, so `oldcolor` must itself lie within
            // the mask to match.
            if ((pixel & mask) == oldcolor) pixel = newcolor;
        }
    }
}

SavedArea::SavedArea(RECT area) : origin_(area.TopLeft()) {
    const Size screen = platform::ScreenSize();
    // On the table screen the limit is all of its video memory, so areas in the work rows below
    // the picture can be saved too.
    kept_ = Intersection(
        area, {0, 0, screen.width, TableIsUp() ? platform::kTableMemoryRows : screen.height});
    const int width = kept_.Width();
    if (width == 0) return;
    pixels_.resize(width * kept_.Height());
    Color* next = pixels_.data();
    for (int y = kept_.top; y < kept_.bottom; ++y, next += width) {
        std::memcpy(next, platform::ReadVideoRow(y).data() + kept_.left, width);
    }
}

void SavedArea::DrawAt(Point topLeft) const {
    // Keeps the offset of the clipped part within the area: if an area from x -5 was cut to start
    // at 0, drawing it at 100 puts the first kept column at 105.
    const Point first = topLeft + kept_.TopLeft() - origin_;
    const Size size = kept_.Extent();
    const Color* next = pixels_.data();
    for (int y = first.y; y < first.y + size.height; ++y, next += size.width) {
        DisplayPartialLine({first.x, y}, ByteView(next, size.width));
    }
}

Bytes Transfer640ScreenToMemory() {
    Bytes planes(kPlanes * kPlaneBytes);
    std::size_t index = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (const Color pixel : platform::ReadVideoRow(y)) {
            for (int plane = 0; plane < kPlanes; ++plane) {
                std::uint8_t& bits = planes[plane * kPlaneBytes + index / kPixelsPerByte];
                // Each pixel pushes its bit in from the right, so after eight pixels the leftmost
                // is the top bit. Colour 5 puts a 1 in planes 0 and 2 and a 0 in planes 1 and 3.
                bits = static_cast<std::uint8_t>(bits << 1 | (pixel >> plane & 1));
            }
            ++index;
        }
    }
    return planes;
}

void Transfer640ScreenFromMemory(ByteView planes) {
    // Too short a block leaves the screen untouched, and bytes beyond the fourth plane are
    // ignored.
    if (planes.size() < kPlanes * kPlaneBytes) return;
    std::size_t index = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
        for (Color& pixel : platform::WriteVideoRow(y)) {
            // The first pixel of a byte is its top bit: index 0 shifts by 7 and index 7 by 0.
            const std::size_t shift = kPixelsPerByte - 1 - index % kPixelsPerByte;
            pixel = 0;
            for (int plane = 0; plane < kPlanes; ++plane) {
                const std::uint8_t bits = planes[plane * kPlaneBytes + index / kPixelsPerByte];
                pixel |= (bits >> shift & 1) << plane;
            }
            ++index;
        }
    }
}

}  // namespace tarrowyn
