// The two screen modes and the primitives that all drawing is built from. They serve whichever
// screen is up, and whatever would fall outside video memory is cut off.
#pragma once

#include <array>

#include "common/display/colors.h"
#include "platform/bytes.h"
#include "platform/geometry.h"
#include "platform/video.h"

namespace tarrowyn {

inline constexpr int kScreenWidth = platform::kTableScreen.width;
inline constexpr int kScreenHeight = platform::kTableScreen.height;
// From this row down lies the console, with its messages and buttons.
inline constexpr int kConsoleTop = 412;
// The table screen's video memory goes on below the picture. Anything may be put together in these
// rows, so they keep nothing from one operation to the next.
inline constexpr int kFirstWorkRow = kScreenHeight;

using Palette = std::array<platform::DacColor, kDialogColors>;
// The palette of the picture that was loaded last.
extern Palette vgapalette;

void Set640x480Mode();
void Set320x200Mode();
// Shows the screen in the colours of `vgapalette`.
void ApplyPalette();

// The table screen heeds only the low four bits of a colour.
void putapixel(Point at, Color color);
Color getapixel(Point at);
void DisplayPartialLine(Point from, ByteView pixels);

void FillRect(RECT area, Color color);
void SwapColors(RECT area, Color oldcolor, Color newcolor);

// A copy of what a rectangle shows, to put back after something has passed over it.
class SavedArea {
public:
    explicit SavedArea(RECT area);

    void Restore() const { DrawAt(origin_); }
    void DrawAt(Point topLeft) const;

private:
    Point origin_;
    RECT kept_;  // the part of the area that lies in video memory
    Bytes pixels_;
};

// The table screen as four bit planes, one after the other, as files hold it.
inline constexpr int kPlanes = 4;
inline constexpr std::size_t kPlaneBytes = kScreenWidth / 8 * kScreenHeight;
Bytes Transfer640ScreenToMemory();
void Transfer640ScreenFromMemory(ByteView planes);

}  // namespace tarrowyn
