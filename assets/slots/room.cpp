/*
 * Paints the wall, panelling, carpet and lamp from back to front on one canvas, then blacks in the
 * place of the cabinet together with its shadow. The painters share the dado and floor rows, so
 * the bands meet without gaps. Nothing here depends on a theme or a machine, so repeated calls
 * give the same picture, and crops of it match one another.
 */
#include "assets/slots/room.h"

#include "assets/slots/cabinet_plan.h"
#include "assets/slots/fittings.h"
#include "common/display/memory_picture.h"
#include "common/display/scn.h"

namespace tarrowyn::assets {
namespace {

constexpr int kDadoRow = 690;
constexpr int kFloorRow = 884;
constexpr Point kShadowOffset{8, 8};

constexpr RECT Rows(int top, int bottom) {
    return {0, top, kScnWidth, bottom};
}

// Sparse, because every frame of the arm carries a piece of it.
void DrawWallpaper(Canvas& room) {
    const Canvas sprig = Stamp({
        "....n....",
        "...nnn...",
        "...non...",
        ".n..n..n.",
        "nnn.n.nnn",
        "n..nnn..n",
        "....n....",
        "...nnn...",
        "....n....",
    });
    constexpr Size kRepeat{36, 26};
    // Odd rows shift by half a repeat, starting at 31 instead of 13. The last row, number 26, is
    // centred at 684, so a sprig nine pixels high ends just above the dado at 690.
    for (int row = 0; row * kRepeat.height < kDadoRow; ++row) {
        for (int x = 13 + row % 2 * kRepeat.width / 2; x < room.Width(); x += kRepeat.width) {
            room.DrawCentred(sprig, {x, 8 + row * kRepeat.height});
        }
    }
}

void DrawMoulding(Canvas& room, RECT moulding) {
    room.FillOutlined(moulding,
                      LinearRamp({0, moulding.top}, {0, moulding.bottom},
                                 {kOrange, kWood, kWood, kDarkWood}, Grain::Lines),
                      kBlack);
}

void DrawPanelling(Canvas& room) {
    room.Fill(Rows(kDadoRow, kFloorRow), kWood);
    // The left panel starts off the canvas, so only its last 16 pixels show.
    for (const int left : {-30, kBody.right + 16}) {
        room.Bevel(RECT{left, kDadoRow + 26, left + 46, kFloorRow - 34}, kBlack, kOrange, 2);
    }
    DrawMoulding(room, Rows(kDadoRow, kDadoRow + 12));
    DrawMoulding(room, Rows(kFloorRow - 20, kFloorRow));
}

void DrawCarpet(Canvas& room) {
    room.Fill(Rows(kFloorRow, room.Height()),
              LinearRamp({0, kFloorRow}, {0, kFloorRow + 12}, {kBlack, kDarkWood}, Grain::Lines));
    constexpr Size kRepeat{32, 8};
    // The pattern stops at the last row that the lowest view can show.
    const int lastRow = slots::FirstRow(slots::View::Tray) + kScrollWindowRows;
    for (int y = kFloorRow + 14; y < lastRow; y += kRepeat.height) {
        // As y grows by exactly one repeat, y / 8 alternates between even and odd: 898 gives 112
        // and no shift, 906 gives 113 and a shift of 16.
        for (int x = y / kRepeat.height % 2 * kRepeat.width / 2; x <= room.Width();
             x += kRepeat.width) {
            room.Fill(Star({}, 2, 3, 9).Moved({x, y}), kWood);
            room.Fill(RECT{x - 2, y - 1, x + 2, y + 1}, kOrange);
        }
    }
}

// Above the arm, where both the top view and the play view show it.
void DrawWallLamp(Canvas& room) {
    const Vec centre{kBody.right + 39, 186};
    const Pen pen = Pen(room).At(centre);
    // The glow is three ellipses, the largest and dimmest first, so that each smaller one
    // brightens the middle.
    pen.Flat(pen.Area(Ellipse({}, {31, 42})), Dither(kWood, kDarkWood));
    pen.Flat(pen.Area(Ellipse({}, {24, 31})), kWood);
    pen.Flat(pen.Area(Ellipse({0, -2}, {20, 23})), Dither(kWood, kOrange));
    pen.Solid(pen.Area(Symmetric(Path("M 0 8 L 3 8 L 2 18 Q 12 22 5 30 Q 2 34 0 44"))), kGilt);
    // Drawn after the bracket, whose top it covers.
    pen.Solid("M -10 -16 L 10 -16 L 18 9 Q 0 14 -18 9 Z", {kGold, kCream, kWhite});
    pen.Ink("M -5 -15 L -9 10 M 0 -15 L 0 11 M 5 -15 L 9 10", kGold);
}

}  // namespace

Canvas DrawRoom() {
    Canvas room({kScnWidth, slots::kCabinetRows}, kDarkWood);
    DrawWallpaper(room);
    DrawPanelling(room);
    DrawCarpet(room);
    DrawWallLamp(room);
    const RECT cabinet{kBody.left, kSignBox.top, kBody.right, kBody.bottom};
    // One black fill joins the shadow, the rounded cabinet and the square-cornered body. The last
    // two are a pixel larger than the cabinet, which leaves an outline around it.
    room.Fill(RoundRect(cabinet.MovedBy(kShadowOffset), 26) | RoundRect(cabinet.Inset(-1), 26) |
                  kBody.Inset(-1),
              kBlack);
    return room;
}

}  // namespace tarrowyn::assets
