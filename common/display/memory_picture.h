// The table or cabinet picture, kept in memory so that any part of it can be painted again,
// and the rectangle copier.
#pragma once

#include <string_view>

#include "common/display/screen.h"
#include "platform/geometry.h"

namespace tarrowyn {

inline constexpr int kMaxPictureRows = 1000;

// Both end the program when the file is missing or longer than `tablebufsize`, and draw nothing.
void LoadFullPCX(std::string_view sourcefilename, std::size_t tablebufsize);
void LoadSCN(std::string_view sourcefilename, std::size_t tablebufsize, int rows2do);

// Draws the PCX picture that was loaded, and takes its palette.
void DrawMemoryPCX();

// Repaints a rectangle of the screen from the same place of the memory picture.
void ClearRect(RECT area);

enum class BlitSource { Screen, Picture };

// Copies the rectangle `from` of video memory or of the memory picture to video memory at `to`.
// The two may overlap.
void BitBlt(Point to, BlitSource source, RECT from);

// Makes the screen rows of `band`, at their full width, the rows of the SCN picture from
// `pictureRow` on.
void CreateMemorySCN(RECT band, int pictureRow);

// The window onto an SCN picture is the top of the screen, and scrolls a few rows at a time.
inline constexpr int kScrollWindowRows = kConsoleTop;
inline constexpr int kScrollStep = 4;
// `redrawY` is the first of the picture rows that come into view. Scrolling by several steps at
// once leaves the window as the steps one by one would.
void ScrollWindowUpFromSCN(int redrawY, int rows = kScrollStep);
void ScrollWindowDownFromSCN(int redrawY, int rows = kScrollStep);

}  // namespace tarrowyn
