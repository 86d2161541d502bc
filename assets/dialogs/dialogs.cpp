// The menu and the help viewer, and the list of all the rest.
#include "assets/dialogs/dialogs.h"

#include "assets/dialogs/salon.h"
#include "assets/dialogs/style.h"
#include "common/screens/help_layout.h"
#include "common/screens/score_layout.h"

namespace tarrowyn::assets {
namespace dialogs {
namespace {

// Adds four images for one switch: the "On" face released and pressed, then the "Off" pair. The
// lamp is painted afterwards onto the faces that AddButton has just appended.
void AddSwitch(std::vector<Painting>& sheet, Size size, std::string_view name) {
    for (const bool on : {true, false}) {
        AddButton(sheet, size, std::string(name) + (on ? ": On" : ": Off"));
        for (const int pressed : {0, 1}) {
            // AddButton leaves its two faces at the end of the sheet, so size - 2 is the released
            // one and size - 1 the pressed one. An image added in between would get the lamp
            // instead.
            Painting& image = sheet[sheet.size() - 2 + pressed];
            // The lamp moves one pixel right and down on the pressed face, to go with the button.
            // On a button 100 wide its centre is at 88.5, then at 89.5.
            const Vec lamp{size.width - 11.5 + pressed, size.height / 2.0 + pressed};
            image.Fill(Circle(lamp, 4.5), kInk);
            image.Fill(Circle(lamp, 3.5), on ? 0x20A058U : 0x582610U);
            image.Fill(Circle(lamp - Vec{1, 1}, 1.3), Gleam(on ? 0.9 : 0.3));
        }
    }
}

// In the order of MenuImage.
std::vector<Painting> MenuSheet() {
    // The first button's size serves for all the menu's own images, so those buttons must share
    // one size. The score screen's buttons are measured one by one.
    const Size size = MenuButtons[kMenuResume].area.Extent();
    std::vector<Painting> sheet;
    AddButton(sheet, size, "Back to the Game");
    AddButton(sheet, size, "Leave This Game");
    AddButton(sheet, size, "High Scores");
    AddButton(sheet, size, "Tournament Standings");
    AddButton(sheet, size, "Not in a Tournament", Finish::Walnut);
    AddSwitch(sheet, size, "Music");
    AddSwitch(sheet, size, "Sound");
    AddButton(sheet, size, "Quit the Casino", Finish::Ruby);
    AddButton(sheet, ScoreButtons[kNextPerson].area.Extent(), "Next Player");
    AddButton(sheet, ScoreButtons[kPreviousPerson].area.Extent(), "Previous Player");
    AddButton(sheet, ScoreButtons[kBackToMenu].area.Extent(), "Back to the Menu");
    return sheet;
}

void MakeMenu(Output& output) {
    constexpr RECT kPanel{69, 0, 251, 198};
    Painting picture = Salon();
    DrawPanel(picture, kPanel, 5);
    DrawTitle(picture, "Casino Tarrowyn", {kPanel.left, 5, kPanel.right, 21});
    // Only the shadows go into the picture. The button faces come from the sheet and are laid over
    // them.
    for (const Button& button : MenuButtons) CastShadow(picture, button.area, 1);
    DrawFootnote(picture, "Leaving forfeits open bets and credits", {74, 180, 246, 192});
    SavePicture(output, kMenuPicture, picture);
    SaveImages(output, kMenuSheet, MenuSheet());
}

void MakeHelpViewer(Output& output) {
    constexpr RECT kPanel{58, 5, 262, 195};
    // A negative inset grows the rectangle, which leaves five pixels of paper around the text on
    // every side.
    const RECT page = helptextRect.Inset(-5);
    Painting picture = Salon();
    DrawPanel(picture, kPanel);
    DrawTitle(picture, "How to Play", {kPanel.left, 12, kPanel.right, 28});
    CastShadow(picture, page, 2);
    picture.Fill(page, kPaper);
    picture.Fill(Border(page), 0xC89430);
    DrawFootnote(picture, "Hold an arrow to keep scrolling", {64, 179, 256, 188});
    SavePicture(output, kHelpPicture, picture);

    // Both arrows are made to the size of the line-on button, so the opposite button has to match
    // it.
    const Size arrowSize = HelpButtons[kHelpLineOn].area.Extent();
    const Path down("M 3 6 L 14 6 L 8.5 12.5 Z");
    std::vector<Painting> sheet;
    AddButton(sheet, HelpButtons[kHelpDone].area.Extent(), "Back to the Game");
    AddButton(sheet, arrowSize, down);
    // The up arrow is the down arrow turned about the middle of the button, so the two mirror each
    // other whatever the size. The tip at height 12.5 lands at the button's height less 12.5.
    AddButton(sheet, arrowSize, down.Rotated(180, Middle(RectAt({}, arrowSize))));
    SaveImages(output, kHelpSheet, sheet);
}

}  // namespace
}  // namespace dialogs

// The lobby is left out, since MakeLobby is an entry point of its own.
void MakeDialogs(Output& output) {
    dialogs::MakeMenu(output);
    dialogs::MakeHelpViewer(output);
    dialogs::MakeOptionsSheet(output);
    dialogs::MakeScorePictures(output);
    dialogs::MakeTourScreens(output);
}

}  // namespace tarrowyn::assets
