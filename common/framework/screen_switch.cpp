/*
 * Parks the 640x480 table in a file and its palette in memory while a dialog has the screen, then
 * restores both. The mouse interrupt is set anew after each mode change.
 */
#include "common/framework/screen_switch.h"

#include "common/display/fatal_error.h"
#include "common/display/input_queue.h"
#include "common/display/mouse.h"
#include "common/display/screen.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/run_state.h"

namespace tarrowyn {
namespace {

Palette holdpalette;
const platform::RunState atStart(holdpalette);

}  // namespace

void GoTo320() {
    // Hidden before the screen is read, to keep the pointer out of the parked picture.
    HideCursor();
    if (!platform::ReplaceFile(kParkedScreenPath, Transfer640ScreenToMemory(),
                               platform::Durability::Scratch)) {
        platform::Warn("Could not write " + platform::LastFileError());
        fatalerror(FatalError::FileNotFound, kParkedScreenPath);
    }
    holdpalette = vgapalette;
    Set320x200Mode();
    SetMouseInterrupt();
    // Clicks on the table would land on whatever the dialog has at the same numbers.
    FlushMouse();
}

void ComeFrom320() {
    const std::optional<Bytes> planes = platform::ReadFile(kParkedScreenPath);
    if (!planes) fatalerror(FatalError::FileNotFound, kParkedScreenPath);
    Set640x480Mode();
    SetMouseInterrupt();
    Transfer640ScreenFromMemory(*planes);
    // The dialog may have changed the palette, so the table's colours are put back and applied
    // before the pointer returns.
    vgapalette = holdpalette;
    ApplyPalette();
    ShowCursor();
}

}  // namespace tarrowyn
