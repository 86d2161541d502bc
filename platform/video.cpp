/*
 * Keeps the picture as palette indexes in memory and turns it into full colours when ComposeFrame
 * is called. Drawing goes through WriteVideoRow or CopyVideoArea, and the palette and pointer are
 * kept apart from it, so either can change without redrawing. Whatever may alter the visible
 * picture sets changed, which PresentScreen clears before it hands over to the host. The current
 * mode decides the width of a row and the number of rows, so offsets into memory depend on it.
 */
#include "platform/video.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "platform/devices.h"
#include "platform/frame.h"
#include "platform/host.h"
#include "platform/run_state.h"
#include "platform/signals.h"

namespace tarrowyn::platform {
namespace {

constexpr std::size_t kPaletteEntries = 256;
constexpr std::size_t kTableColors = 16;
using Colors = std::array<Rgb, kPaletteEntries>;

VideoMode videoMode = VideoMode::Table;
std::array<std::uint8_t, kTableScreen.width * kTableMemoryRows> memory{};
std::array<DacColor, kPaletteEntries> palette{};
std::optional<PointerOverlay> pointer;
bool changed = false;
const RunState atStart(videoMode, memory, palette, pointer, changed);

int MemoryRows() {
    return videoMode == VideoMode::Table ? kTableMemoryRows : kDialogScreen.height;
}

// The empty span for a row outside memory lets callers go past the edges, as long as they heed its
// size.
std::span<std::uint8_t> Row(int y) {
    if (y < 0 || y >= MemoryRows()) return {};
    const int width = ScreenSize().width;
    return std::span(memory).subspan(y * width, width);
}

// From six bits to eight, so that 63 is full brightness.
Rgb Widen(std::uint8_t component) {
    const Rgb level = component & 0x3FU;
    // The top two bits fill the gap at the bottom: 32 gives 128 | 2, or 130, and 63 gives 252 | 3,
    // or 255.
    return level << 2U | level >> 4U;
}

// The colour of each value that a pixel can have. The table screen heeds only the low four bits.
Colors ShownColors() {
    const std::size_t count = videoMode == VideoMode::Table ? kTableColors : kPaletteEntries;
    Colors colors{};
    for (std::size_t value = 0; value < colors.size(); ++value) {
        // In table mode value 18 shows as colour 2, since 18 % 16 is 2.
        const DacColor color = palette[value % count];
        colors[value] = Widen(color.red) << 16U | Widen(color.green) << 8U | Widen(color.blue);
    }
    return colors;
}

void DrawPointer(const PointerOverlay& overlay, const Colors& colors, Frame& frame) {
    const RECT screen = RectAt({}, frame.size);
    const int count =
        std::min(static_cast<int>(overlay.pixels.size()), overlay.size.width * overlay.size.height);
    for (int i = 0; i < count; ++i) {
        const Point p = overlay.position + Point{i % overlay.size.width, i / overlay.size.width};
        const std::int16_t value = overlay.pixels[i];
        if (value != PointerOverlay::kClear && overlay.clip.Contains(p) && screen.Contains(p)) {
            frame.pixels[p.y * frame.size.width + p.x] = colors[static_cast<std::uint8_t>(value)];
        }
    }
}

// Compares the address of the pixels and not their contents, which is enough as long as an image
// stays unaltered while it is shown.
bool LookAlike(const PointerOverlay& a, const PointerOverlay& b) {
    return a.position == b.position && a.size == b.size && a.clip == b.clip &&
           a.pixels.data() == b.pixels.data();
}

}  // namespace

void SetVideoMode(VideoMode mode) {
    CatchQuitSignals();
    videoMode = mode;
    memory.fill(0);
    changed = true;
    host::OpenScreen(ScreenSize());
}

VideoMode CurrentVideoMode() {
    return videoMode;
}

Size ScreenSize() {
    return videoMode == VideoMode::Table ? kTableScreen : kDialogScreen;
}

void CloseVideo() {
    host::CloseScreen();
    ForgetMouse();
    ForgetKeys();
}

ByteView ReadVideoRow(int y) {
    return Row(y);
}

std::span<std::uint8_t> WriteVideoRow(int y) {
    // Rows below the screen can be filled without costing a frame: in table mode row 500 leaves
    // the flag alone.
    changed = changed || y < ScreenSize().height;
    return Row(y);
}

void CopyVideoArea(RECT from, Point to) {
    const int pitch = ScreenSize().width;
    const RECT all{0, 0, pitch, MemoryRows()};
    const Point shift = to - from.TopLeft();
    // Clipping the source first and then the shifted result trims both ends alike. Rows -5 to 5
    // copied to row 100 give a shift of 105, of which source rows 0 to 5 and target rows 105 to
    // 110 remain.
    const RECT target = Intersection(Intersection(from, all).MovedBy(shift), all);
    const int width = target.Width();
    const int height = target.Height();
    if (width == 0 || height == 0) return;
    changed = changed || target.top < ScreenSize().height;

    // A copy downwards starts at the bottom, so that no row is overwritten before it is read.
    const bool downwards = shift.y > 0;
    const int step = downwards ? -pitch : pitch;
    const int distance = shift.y * pitch + shift.x;
    std::uint8_t* const pixels = memory.data();
    int at = (downwards ? target.bottom - 1 : target.top) * pitch + target.left;
    for (int row = 0; row < height; ++row, at += step) {
        // Under the sanitizers memmove is far slower, so it is kept for rows that can overlap.
        if (shift.y == 0) {
            std::memmove(pixels + at, pixels + at - distance, width);
        } else {
            // Source and target lie in different rows here and are clipped to them, so they share
            // no byte.
            std::memcpy(pixels + at, pixels + at - distance, width);
        }
    }
}

void SetPalette(std::span<const DacColor> colors) {
    // Entries beyond 256 are ignored, and a shorter list leaves the rest of the palette as it was.
    std::copy_n(colors.begin(), std::min(colors.size(), palette.size()), palette.begin());
    changed = true;
}

// Every pass of an event loop shows the pointer, which must not cost an idle table a frame.
void ShowPointer(const PointerOverlay& overlay) {
    changed = changed || !pointer || !LookAlike(*pointer, overlay);
    pointer = overlay;
}

void HidePointer() {
    changed = changed || pointer;
    pointer.reset();
}

bool ScreenChanged() {
    return changed;
}

void PresentScreen() {
    changed = false;
    host::PresentScreen();
}

void ComposeFrame(Frame& frame) {
    const Colors colors = ShownColors();
    frame.size = ScreenSize();
    frame.pixels.resize(frame.size.width * frame.size.height);
    std::transform(memory.data(), memory.data() + frame.pixels.size(), frame.pixels.data(),
                   [&colors](std::uint8_t value) { return colors[value]; });
    if (pointer) DrawPointer(*pointer, colors, frame);
}

bool FrameHasPointer() {
    return pointer.has_value();
}

}  // namespace tarrowyn::platform
