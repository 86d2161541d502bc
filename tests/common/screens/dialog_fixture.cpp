/*
 * Sets up a patterned table and judges dialogs by the pixels they leave on it. Checks from
 * ExpectText are queued in the script, so a test queues them before ExpectReturnToTable, which
 * opens the dialog and runs the script. That last call also compares the screen before and after.
 */
#include "tests/common/screens/dialog_fixture.h"

#include "common/display/mouse.h"
#include "common/display/phase.h"
#include "common/display/screen.h"
#include "common/display/sound.h"
#include "common/display/text.h"
#include "common/framework/game_contract.h"
#include "common/framework/program.h"
#include "common/framework/seats.h"
#include "tests/support/picture.h"

namespace tarrowyn {

const GameId gGame = GameId::Stud5;
const GameModule gameModule{};

namespace test {
namespace {

std::vector<bool> PixelsOf(Color color, RECT area) {
    std::vector<bool> pixels;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) pixels.push_back(getapixel({x, y}) == color);
    }
    return pixels;
}

Picture TableWithoutPointer() {
    // The named object keeps the pointer hidden until the picture is taken. A pointer that had
    // moved would otherwise count as a change to the table.
    const HiddenCursor hidden;
    return CurrentScreen();
}

}  // namespace

DialogTest::DialogTest() {
    StartMachine();
    gTableSoundOn = true;
    for (std::uint8_t color = 0; color < kTableColors; ++color) {
        vgapalette[color] = {static_cast<std::uint8_t>(color * 4), color, 7};
    }
    ApplyPalette();
    for (int y = 0; y < kScreenHeight; ++y) {
        // The product term makes the pattern differ from row to row, so background put back in the
        // wrong place is likely to show. At 10,5 the color is (70 + 15 + 10) % 16 = 15.
        for (int x = 0; x < kScreenWidth; ++x) putapixel({x, y}, (x * 7 + y * 3 + x * y / 5) % 16);
    }
}

PlayerStuff& DialogTest::Seat(int who, const std::string& name, Money bank) {
    return player[who] = {.pname = name,
                          .fname = name,
                          .ok = true,
                          .human = true,
                          .chair = who,
                          .bank = bank,
                          .startBank = 1000};
}

// Draws the expected text over the same field and compares which pixels have its color, then puts
// the dialog back. Filling with color + 1 first clears that color from the field, so a stray pixel
// of it in the dialog's own text makes the two differ.
bool DialogTest::Shows(std::string_view text, Point at, Color color, int width) {
    const RECT field = RectAt(at, {width, 10});
    const std::vector<bool> shown = PixelsOf(color, field);
    const SavedArea screen(RectAt({}, platform::kDialogScreen));
    FillRect(field, color + 1);
    DisplayMessage(text, at, color, Font::Small);
    const bool same = PixelsOf(color, field) == shown;
    screen.Restore();
    return same;
}

void DialogTest::ExpectText(const std::string& text, Point at, Color color, int width) {
    // Captures by copy, because the check runs after this call has returned.
    script.Then([=] {
        EXPECT_TRUE(Shows(text, at, color, width)) << text << " at " << at.x << "," << at.y;
    });
}

void DialogTest::ExpectReturnToTable(const Script::Action& openDialog) {
    gMode = Mode::Betting;
    const Picture before = TableWithoutPointer();
    ASSERT_EQ(script.Run(openDialog), Ending::Returned);
    EXPECT_FALSE(script.StepsLeft()) << "the dialog closed early";
    // An empty rectangle means that not one pixel differs.
    EXPECT_EQ(ChangedArea(before, TableWithoutPointer()), RECT{});
    EXPECT_EQ(gMode, Mode::Betting);
}

}  // namespace test
}  // namespace tarrowyn
