// The screens for a tournament that is over and for a game's quota that is met.

#include "assets/dialogs/dialogs.h"
#include "assets/dialogs/props.h"
#include "assets/dialogs/salon.h"
#include "assets/dialogs/style.h"
#include "common/screens/tour_layout.h"

namespace tarrowyn::assets::dialogs {
namespace {

// Leaves the margin of kLightsAt.x on both sides. The painted sign and the images from SignLamps
// share this size, so that the lamps fit the ring in the picture.
constexpr Size kSignSize{kDialogScreen.width - 2 * kLightsAt.x, 34};

// The well begins 4 pixels left of `at` and 3 above it, and ends at the same right edge whatever
// `at` is, so the fields line up there. The label ends 8 pixels left of `at`, outside the well.
void DrawField(Painting& picture, std::string_view label, Point at) {
    constexpr int kFieldsRight = 238;
    DrawWell(picture, RECT{at.x - 4, at.y - 3, kFieldsRight, at.y + 12});
    DrawLabel(picture, Text(label, kSans8, at - Point{8, 0}, Align::Right));
}

void MakeEndScreen(Output& output) {
    Painting picture = SalonWall();
    const RECT counter{0, 170, kDialogScreen.width, kDialogScreen.height};
    picture.Fill(counter, Mahogany());
    // The counter less a copy of itself 2 pixels lower leaves rows 170 and 171, a thin brass edge
    // on the wood.
    picture.Fill(Shape(counter) - counter.MovedBy({0, 2}), Brass(counter));
    DrawTrophy(picture, {{35, 175}, 1.3});
    DrawTrophy(picture, {{285, 175}, 1.3});
    DrawPanel(picture, {66, 30, 254, 163});
    DrawField(picture, "", kEndTitleAt);
    DrawField(picture, "Starting bank", kEndStartBankAt);
    DrawField(picture, "Final bank", kEndBankAt);
    DrawField(picture, "Gain in %", kEndPercentAt);
    DrawRule(picture, 80, 240, 127);
    DrawField(picture, "Saved as", kEndFileNameAt);
    DrawGilt(picture, Star({85, 48}, 5, 7, 3));
    DrawSign(picture, RectAt(kLightsAt, kSignSize), "Tournament Over");
    SavePicture(output, kEndPicture, picture);

    std::vector<Painting> sheet;
    AddButton(sheet, kEndButtons[kEndPlayAnother].area.Extent(), "Another Tournament");
    AddButton(sheet, kEndButtons[kEndLeave].area.Extent(), "Leave the Tournament");
    // The two buttons have put two images each in the sheet, so the lamps begin at index 4, with
    // one image for each step.
    for (int step = 0; step < kLightsImages; ++step) {
        sheet.push_back(SignLamps(kSignSize, step));
    }
    SaveImages(output, kEndSheet, sheet);
}

void MakeQuotaScreen(Output& output) {
    constexpr Size kNoticeSize{kDialogScreen.width - 2 * kQuotaNoticeAt.x, 60};
    Painting picture = Salon();
    DrawSign(picture, RectAt(kLightsAt + Point{0, 10}, kSignSize), "Casino Tarrowyn");
    DrawDie(picture, {{146, 172}, 1, -15}, 4);
    DrawDie(picture, {{172, 178}, 1, 20}, 3);
    // The notice is an image of the sheet, so the picture holds just its shadow, cast from the
    // same place and size.
    CastShadow(picture, RectAt(kQuotaNoticeAt, kNoticeSize), 4);
    SavePicture(output, kQuotaPicture, picture);

    Painting notice(kNoticeSize);
    DrawPanel(notice, notice.Area(), 5);
    const int middle = kNoticeSize.width / 2;
    DrawLabel(notice,
              Text("That was your last round here.", kSansBold8, {middle, 10}, Align::Centre),
              kPaleGold);
    DrawLabel(notice, Text("Go on with another game.", kSans8, {middle, 22}, Align::Centre));
    const Size buttonSize = kQuotaButtons.front().area.Extent();
    std::vector<Painting> sheet;
    AddButton(sheet, buttonSize, TextIn("OK", kSansBold6, RectAt({}, buttonSize)));
    // Follows the button's two images, which gives the notice index 2.
    sheet.push_back(notice);
    SaveImages(output, kQuotaSheet, sheet);
}

}  // namespace

void MakeTourScreens(Output& output) {
    MakeEndScreen(output);
    MakeQuotaScreen(output);
}

}  // namespace tarrowyn::assets::dialogs
