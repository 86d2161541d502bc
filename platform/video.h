// The display adapter: video memory at one byte a pixel, the palette, and the pointer drawn on top.
// What is written here is shown at the next wait, so nothing is ever seen half drawn.
#pragma once

#include <cstdint>
#include <span>

#include "platform/bytes.h"
#include "platform/geometry.h"

namespace tarrowyn::platform {

enum class VideoMode {
    Table,   // 640x480 in 16 colours, with off-screen rows below
    Dialog,  // 320x200 in 256 colours
};

inline constexpr Size kTableScreen{640, 480};
inline constexpr Size kDialogScreen{320, 200};
inline constexpr int kTableMemoryRows = 819;

// A palette entry; each component runs from 0 to 63.
struct DacColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr bool operator==(const DacColor&) const = default;
};

// Sets the mode and clears video memory. Opens the window unless it is open.
void SetVideoMode(VideoMode mode);
VideoMode CurrentVideoMode();
Size ScreenSize();
// Closes the window, which leaves the player with the terminal.
void CloseVideo();

// One row of video memory, as wide as the screen; empty when there is no such row.
ByteView ReadVideoRow(int y);
std::span<std::uint8_t> WriteVideoRow(int y);
// Copies as much of a rectangle as lies in video memory at both ends. The two may overlap.
void CopyVideoArea(RECT from, Point to);

// Loads palette entries from 0 on.
void SetPalette(std::span<const DacColor> colors);

// The pointer lies over the picture and never touches video memory.
struct PointerOverlay {
    static constexpr std::int16_t kClear = -1;

    Point position;
    Size size;
    // Palette indexes or kClear, row after row. Not copied: they must stay as they are.
    std::span<const std::int16_t> pixels;
    // Nothing is drawn outside this.
    RECT clip;
};

void ShowPointer(const PointerOverlay& overlay);
void HidePointer();

}  // namespace tarrowyn::platform
