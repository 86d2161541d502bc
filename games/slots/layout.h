// What all slot machines share of their screen plan. The asset generator draws from it too.
// Places are those of the play view, unless they say otherwise.
#pragma once

#include <array>

#include "common/display/button.h"
#include "common/framework/program_files.h"
#include "common/screens/options_screen.h"
#include "games/slots/machine.h"

namespace tarrowyn::slots {

// The cabinet is taller than the screen. A view's value is the first picture row that it shows.
enum class View { Top = 0, Play = 144, Tray = 524 };
inline constexpr int kCabinetRows = 998;

constexpr int FirstRow(View view) {
    return static_cast<int>(view);
}
// Where a rectangle of a view lies in the cabinet picture.
constexpr RECT InCabinet(RECT area, View view) {
    return area.MovedBy({0, FirstRow(view)});
}

inline constexpr Size kSymbolSize{64, 60};
inline constexpr int kSymbolsInWindow = 3;
inline constexpr int kReelPitch = 88;

constexpr RECT ReelWindow(const Machine& machine, int reel) {
    return RectAt(machine.firstReel + Point{reel * kReelPitch, 0},
                  {kSymbolSize.width, kSymbolsInWindow * kSymbolSize.height});
}
// The rows that hold the reels, the lamps and the meter.
inline constexpr RECT kReelBand{0, 193, 640, 379};

inline constexpr RECT SLCreditsRect{444, 362, 550, 378};
inline constexpr Point kCreditsText{484, 367};
// A coin sinks out of sight at the foot of this.
inline constexpr RECT SLCoinArea{464, 332, 536, 392};
inline constexpr Size kCoinSize{62, 60};
inline constexpr RECT kArmArea{568, 104, 632, 384};
inline constexpr int kArmFrames = 5;

inline constexpr RECT SCNmsgTextArea{15, 421, 270, 443};
inline constexpr RECT SCNnameTextArea{15, 451, 162, 473};
inline constexpr RECT SCNbankTextArea{178, 451, 270, 473};

// In the top view: the jackpot light, whose white flashes, and the two windows of the pot's sign.
inline constexpr RECT actualLight{264, 5, 336, 67};
inline constexpr std::array<RECT, 2> kSignWindows{{{80, 35, 206, 64}, {392, 35, 518, 64}}};

// In the tray view.
inline constexpr RECT kTray{160, 288, 472, 372};

// The machine's buttons, numbered on from Menu, Options and Help.
inline constexpr int kFirstBetButton = 4;
inline constexpr int kLastBetButton = kFirstBetButton + kMaxCoins - 1;
inline constexpr int kUnlitCashOutButton = 7;
inline constexpr int kCashOutButton = 8;
inline constexpr std::array<Button, kCashOutButton> kMachineButtons{{
    {{277, 446, 397, 477}, 0},
    {{397, 446, 517, 477}, 2},
    {{517, 446, 637, 477}, 4},
    {{277, 416, 396, 447}, 16, true},
    {{397, 416, 517, 447}, 18, true},
    {{517, 416, 637, 447}, 20, true},
    {{56, 385, 158, 407}, 26, true},
    {{56, 385, 158, 407}, 28, true},
}};

// The other images of the button sheet.
inline constexpr int kFirstCoinImage = 30;
inline constexpr int kCoinImages = 2;
inline constexpr int kMessagePanelImage = 32;
inline constexpr int kNamePanelImage = 33;
inline constexpr int kBankPanelImage = 34;
inline constexpr int kMeterImage = 35;

inline constexpr DataFile kButtonSheet{"spr\\slbtns.img", 32000};
inline constexpr DataFile kArmSheet{"spr\\slotarm.img", kButtonSheet.bufferSize};

constexpr ProgramFiles FilesOf(const Machine& machine) {
    return {.cardSheets = {{{machine.symbolSheet, 12000}}},
            .tablePicture = {machine.cabinetPicture, 162000},
            .buttonSheet = kButtonSheet};
}

inline constexpr std::array<TickChoice, 4> kCoinValues{{
    {{92, 77}, 1, "$1"},
    {{160, 77}, 5, "$5"},
    {{92, 94}, 25, "$25"},
    {{160, 94}, 100, "$100"},
}};
inline constexpr std::array<TickGroup, 1> kOptionGroups{{{"Value of a coin", kCoinValues}}};
inline constexpr OptionsScreen kOptionsScreen{
    .picture = "pic\\slots.pcx", .title = "Slots", .tickGroups = kOptionGroups, .buttonsTop = 115};

}  // namespace tarrowyn::slots
