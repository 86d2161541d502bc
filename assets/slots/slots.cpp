/*
 * Assembles the pictures of the slot machines and saves them: the fittings once for all machines,
 * and the cabinet, first screen and symbols for each theme. Pictures in the button sheet are
 * placed by the layout's own image numbers, and DrawFirstScreen reads them back by the same
 * numbers. A theme's colours reach the files through the palette that SaveSlotMachine builds.
 */
#include "assets/slots/slots.h"

#include "assets/dialogs/options_picture.h"
#include "assets/kit/save.h"
#include "assets/slots/cabinet.h"
#include "assets/slots/fittings.h"
#include "assets/slots/moving_parts.h"
#include "assets/slots/reel_glass.h"
#include "assets/table/console.h"
#include "common/framework/table_layout.h"
#include "common/screens/help_layout.h"
#include "games/slots/layout.h"
#include "games/slots/machines.h"

namespace tarrowyn::assets {
namespace {

using slots::kMaxCoins;

// Button numbers start at 1 and the array at 0.
constexpr const Button& MachineButton(int number) {
    return slots::kMachineButtons[number - 1];
}

std::vector<Canvas> DrawButtonSheet() {
    std::vector<Canvas> sheet = ButtonSheet({{MachineButton(kMenuButton), "Menu"},
                                             {MachineButton(kOptionsButton), "Options"},
                                             {MachineButton(kHelpButton), "Help"}});
    // Makes room for the images assigned by number below, so kMeterImage has to remain the highest
    // of them.
    sheet.resize(slots::kMeterImage + 1);
    for (const bool pressed : {false, true}) {
        const auto image = [&](int number) -> Canvas& {
            // Each button has two neighbouring images, the released one at its picture number and
            // the pressed one straight after.
            return sheet[MachineButton(number).picture + (pressed ? 1 : 0)];
        };
        for (int coin = 0; coin < kMaxCoins; ++coin) {
            const int number = slots::kFirstBetButton + coin;
            image(number) =
                DrawLampButton(MachineButton(number).area.Extent(),
                               "PLAY " + std::string(kCoinLabels[coin]), kLineTones[coin], pressed);
        }
        image(slots::kUnlitCashOutButton) = DrawCashOutButton(/*lit=*/false, pressed);
        image(slots::kCashOutButton) = DrawCashOutButton(/*lit=*/true, pressed);
    }
    sheet[slots::kFirstCoinImage] = DrawCoin(/*tilted=*/false);
    sheet[slots::kFirstCoinImage + 1] = DrawCoin(/*tilted=*/true);
    sheet[slots::kMeterImage] = DrawMeter();

    // The panels are cut from a whole console, so each matches the pixels of the place it belongs
    // to.
    Canvas screen(kTableScreen);
    DrawConsole(screen);
    sheet[slots::kMessagePanelImage] = screen.Cropped(slots::SCNmsgTextArea);
    sheet[slots::kNamePanelImage] = screen.Cropped(slots::SCNnameTextArea);
    sheet[slots::kBankPanelImage] = screen.Cropped(slots::SCNbankTextArea);
    return sheet;
}

// The top view, over the console.
Canvas DrawFirstScreen(const Canvas& cabinet) {
    // The crop starts at the cabinet's top left corner, and the console then covers part of it.
    Canvas screen = cabinet.Cropped(RectAt({}, kTableScreen));
    DrawConsole(screen);
    const std::vector<Canvas> sheet = DrawButtonSheet();
    // Relies on consecutive numbers from the menu button to the last bet button. Each is shown
    // released, since its plain picture number is used.
    for (int number = kMenuButton; number <= slots::kLastBetButton; ++number) {
        screen.Draw(sheet[MachineButton(number).picture], MachineButton(number).area.TopLeft());
    }
    return screen;
}

}  // namespace

void MakeSlotFittings(Output& output) {
    SaveSheet(output, slots::kButtonSheet, DrawButtonSheet());
    std::vector<Canvas> arm(slots::kArmFrames);
    for (int frame = 0; frame < slots::kArmFrames; ++frame) arm[frame] = DrawArm(frame);
    SaveSheet(output, slots::kArmSheet, arm);
    MakeOptionsPicture(output, slots::kOptionsScreen);
    // The four machines share one.
    SaveHelp(output, slots::kWyrnsHoard.game);
}

void SaveSlotMachine(Output& output, const Theme& theme) {
    RgbPalette palette = kTablePalette;
    // The drawings hold palette indices, so replacing these entries recolours them without
    // redrawing. Entry i of kThemeColors pairs with colour i of the theme, so the two lists must
    // keep the same order.
    for (std::size_t i = 0; i < kThemeColors.size(); ++i)
        palette[kThemeColors[i]] = theme.colors[i];

    const ProgramFiles files = slots::FilesOf(*theme.machine);
    // Drawn once and used twice, so the first screen agrees with the cabinet picture. All three
    // files also get the same palette.
    const Canvas cabinet = DrawCabinet(theme);
    SaveScn(output, files.tablePicture, cabinet, palette);
    SavePcx(output, {theme.machine->screenPicture, SIZE_MAX}, DrawFirstScreen(cabinet), palette);
    SaveSheet(output, files.cardSheets.front(), DrawReelSymbols(theme), palette);
    output.Require(files);
    output.Require(HelpFile(theme.machine->game));
}

}  // namespace tarrowyn::assets
