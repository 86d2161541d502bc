#include "assets/slots/cabinet.h"

#include "assets/slots/fittings.h"
#include "assets/slots/moving_parts.h"
#include "assets/slots/pay_glass.h"
#include "assets/slots/reel_glass.h"
#include "common/display/scn.h"
#include "games/slots/layout.h"

namespace tarrowyn::assets {
namespace {

using slots::InCabinet;
using slots::View;

// The arm is fixed to the right side.
constexpr RECT kBody{28, 140, slots::kArmArea.left, 912};
constexpr RECT kSignBox{kBody.left, 8, kBody.right, 148};
constexpr int kPillarWidth = 12;
constexpr RECT kFrontGlass{kBody.left + kPillarWidth, 150, kBody.right - kPillarWidth, 528};
constexpr RECT kPayTable{48, 155, 548, 324};
constexpr RECT kDeck{kBody.left - 6, 527, kBody.right, 557};
constexpr int kMiddle = kBody.Centre().x;
constexpr int kFloorRow = 900;

void DrawScene(Canvas& cabinet, Scene scene, const Shape& pane, RECT area) {
    Canvas picture(area.Extent(), kBlack);
    scene(picture);
    cabinet.Fill(pane, Tiled(picture, area.TopLeft()));
}

void DrawBulbs(Canvas& cabinet, Vec from, Vec to, int count) {
    for (int bulb = 0; bulb < count; ++bulb) {
        const Vec at = (from + (to - from) * (bulb / (count - 1.0))).Rounded();
        Pen(cabinet).Ball(at, 3.6, bulb % 2 == 0 ? kGilt : Tones{kGold, kCream, kWhite});
    }
}

void DrawFloor(Canvas& cabinet) {
    const RECT floor{0, kFloorRow, cabinet.Width(), cabinet.Height()};
    cabinet.Fill(
        floor, LinearRamp({0, kFloorRow}, {0, kFloorRow + 30}, {kBlack, kDarkWood}, Grain::Lines));
}

void DrawBody(Canvas& cabinet, const Theme& theme) {
    const auto [shade, body, light] = theme.body;
    cabinet.Fill(kBody, LinearRamp({kBody.left, 0}, {kBody.right, 0},
                                   {shade, body, light, body, body, body, body, body, body, body,
                                    body, body, body, body, body, shade, shade},
                                   Grain::Checker));
    for (const int left : {kBody.left, kBody.right - kPillarWidth}) {
        cabinet.FillOutlined(RECT{left, kBody.top, left + kPillarWidth, kBody.bottom},
                             Polished(theme.trim, {left, 0}, {left + kPillarWidth, 0}), kBlack);
    }
    const RECT plinth{kBody.left - 6, kBody.bottom, kBody.right + 6, kBody.bottom + 14};
    cabinet.FillOutlined(RoundRect(plinth, 4),
                         Polished(theme.trim, {0, plinth.top}, {0, plinth.bottom}), kBlack);
}

// Raised letters with a rim of the trim's metal.
void DrawTitle(Canvas& cabinet, const Theme& theme, Vec centre) {
    const Shape letters = Lettering(theme.machine->name, theme.title, centre);
    const Shape backing = letters.Grown(3);
    cabinet.Fill((backing | backing.Moved({1, 2}) | backing.Moved({2, 4})).Grown(1), kBlack);
    cabinet.Fill(backing, theme.body.body);
    cabinet.Bevel(backing, theme.body.light, theme.body.shade);
    const Vec half{0, theme.title.height / 2};
    cabinet.FillOutlined(
        letters, LinearRamp(centre - half, centre + half, theme.titleColors, Grain::Lines), kBlack);
    cabinet.Fill(letters.LitEdge(), kWhite);
}

void DrawPotWindows(Canvas& cabinet, const Theme& theme) {
    for (const RECT window : slots::kSignWindows) {
        const Shape opening = RoundRect(window.Inset(-3), 3);
        cabinet.Fill(opening, kBlack);
        DrawBezel(cabinet, opening, theme.trim, 4);
        const RECT tab{window.left + 14, window.top - 18, window.right - 14, window.top - 5};
        cabinet.FillOutlined(RoundRect(tab, 4), theme.trim.body, kBlack);
        cabinet.Fill(TextIn("PROGRESSIVE", kSansBold8, tab), kBlack);
    }
}

// A beacon. All its white flashes, so nothing else in its rectangle may be white.
void DrawJackpotLight(Canvas& cabinet, const Theme& theme) {
    const RECT area = slots::actualLight;
    const Pen pen = Pen(cabinet).At(Middle(area));
    pen.Solid(pen.Area(Box({-34, 17}, {34, 30}, 4)), theme.trim);
    cabinet.Fill(
        TextIn("JACKPOT", kSansBold8, {area.left, area.bottom - 14, area.right, area.bottom - 1}),
        kBlack);
    cabinet.Recolor(area, {{kWhite, kCream}});

    const Shape dome = pen.Area("M -25 16 L -23 -8 C -22 -35 22 -35 23 -8 L 25 16 Z");
    pen.Solid(dome, {kSilver, kWhite, kWhite});
    for (const int y : {-14, -5, 4}) {
        pen.Flat(pen.Trace(Path("M -26 0 Q 0 7 26 0").Moved({0, y}), 1) & dome, kSilver);
    }
    pen.Ink("M -9 15 Q -10 -18 -3 -27 M 9 15 Q 10 -18 3 -27", kSilver);
}

void DrawSign(Canvas& cabinet, const Theme& theme) {
    const Shape box =
        RoundRect(kSignBox, 26) | RECT{kSignBox.left, 100, kSignBox.right, kSignBox.bottom};
    cabinet.Fill(box, theme.body.body);
    cabinet.Bevel(box, theme.trim.body, theme.trim.shade, 2);
    const Shape pane = RoundRect(kSignGlass, 14);
    DrawScene(cabinet, theme.sign, pane, kSignGlass);
    DrawBezel(cabinet, pane, theme.trim, 3);
    DrawBulbs(cabinet, {52, 14}, {544, 14}, 42);
    for (const int x : {kSignBox.left + 8, kSignBox.right - 8})
        DrawBulbs(cabinet, {x, 31}, {x, 135}, 9);

    if (theme.machine->progressive) DrawPotWindows(cabinet, theme);
    DrawTitle(cabinet, theme, {kMiddle, 98});
    DrawJackpotLight(cabinet, theme);
    const RECT rail{kBody.left, 142, kBody.right, kFrontGlass.top};
    cabinet.FillOutlined(rail, Polished(theme.trim, {0, rail.top}, {0, rail.bottom}), kBlack);
}

// The ledge below the reels, with the cash-out button, the name plate and the coin slot.
void DrawDeck(Canvas& cabinet, const Theme& theme) {
    cabinet.FillOutlined(RoundRect(kDeck, 5),
                         Polished(theme.trim, {0, kDeck.top}, {0, kDeck.bottom}), kBlack);
    const RECT button = InCabinet(slots::kMachineButtons.back().area, View::Play);
    cabinet.Draw(DrawCashOutButton(/*lit=*/false, /*pressed=*/false), button.TopLeft());

    const RECT plate{178, kDeck.top + 4, 418, kDeck.bottom - 5};
    cabinet.FillOutlined(RoundRect(plate, 10), kDarkWood, kBlack);
    const Shape name =
        Text(theme.machine->name, kSerifBold11, {kMiddle, plate.top + 4}, Align::Centre);
    DrawLabel(cabinet, name, kGold);
    for (const int x : {plate.left + 22, plate.right - 22})
        Pen(cabinet).Sparkle({x, plate.Centre().y}, 7, kGold);

    const RECT coins = InCabinet(slots::SLCoinArea, View::Play);
    const RECT slot{coins.left + 4, coins.bottom - 4, coins.left + slots::kCoinSize.width - 4,
                    coins.bottom};
    const RECT mount{slot.left - 12, kDeck.top + 2, slot.right + 12, kDeck.bottom - 4};
    Pen(cabinet).Solid(RoundRect(mount, 4), {kSlate, kSilver, kWhite});
    cabinet.Fill(slot, kBlack);
    cabinet.Fill(
        TextIn("COINS", kSansBold8, {mount.left, slot.bottom + 1, mount.right, mount.bottom - 3}),
        kBlack);

    const RECT meter = InCabinet(slots::SLCreditsRect, View::Play);
    DrawBezel(cabinet, meter, theme.trim, 2);
    cabinet.Draw(DrawMeter(), meter.TopLeft());
}

void DrawBelly(Canvas& cabinet, const Theme& theme) {
    cabinet.Fill(RECT{kFrontGlass.left + 1, kDeck.bottom, kFrontGlass.right - 1, kDeck.bottom + 7},
                 Dither(kBlack, kClear));
    const Shape pane = RoundRect(kBellyGlass, 16);
    DrawScene(cabinet, theme.belly, pane, kBellyGlass);
    DrawBezel(cabinet, pane, theme.trim, 7);
    const int halfWidth = TextWidth(theme.motto, kSerifItalic11) / 2 + 18;
    const RECT ribbon{kMiddle - halfWidth, kBellyGlass.bottom - 6, kMiddle + halfWidth,
                      kBellyGlass.bottom + 15};
    cabinet.Fill(RoundRect(ribbon, 10), kDarkWood);
    DrawBezel(cabinet, RoundRect(ribbon, 10), theme.trim, 3);
    cabinet.Fill(Text(theme.motto, kSerifItalic11, {kMiddle, ribbon.top + 4}, Align::Centre),
                 kCream);
}

// The coins fall through the whole of the tray's rectangle, from behind its hood to behind its lip.
void DrawTray(Canvas& cabinet, const Theme& theme) {
    const RECT tray = InCabinet(slots::kTray, View::Tray);
    cabinet.Fill(tray, LinearRamp({0, tray.top}, {0, tray.bottom},
                                  {kBlack, kBlack, kSlate, kSlate, kSilver}, Grain::Lines));
    const Pen pen = Pen(cabinet).At(tray.TopLeft());
    const Path wall("M 0 0 L 22 0 L 22 56 L 0 84 Z");
    pen.Flat(pen.Area(wall), Dither(kBlack, kSlate));
    pen.Flat(pen.Area(wall.Mirrored(tray.Width() / 2.0)), Dither(kSlate, kSilver));
    DrawBezel(cabinet, tray, kSteel, 6);
    const RECT lip{tray.left - 14, tray.bottom, tray.right + 14, tray.bottom + 22};
    cabinet.FillOutlined(RoundRect(lip, 8), Polished(kSteel, {0, lip.top}, {0, lip.bottom}),
                         kBlack);

    // A loudspeaker on one side and the cash box's lock on the other.
    const Shape grille = Circle({96, tray.Centre().y}, 32);
    cabinet.Fill(grille, [](Point p) { return p.y % 4 < 2 ? kBlack : kSlate; });
    DrawBezel(cabinet, grille, theme.trim, 5);
    const Pen lock = Pen(cabinet).At({519, tray.Centre().y});
    lock.Ball({}, 13, theme.trim);
    lock.Dot({0, -3}, 3.5, kBlack);
    lock.Flat("M -1 -2 L 1 -2 L 3 8 L -3 8 Z", kBlack);
}

}  // namespace

Canvas DrawCabinet(const Theme& theme) {
    Canvas cabinet({kScnWidth, slots::kCabinetRows}, kBlack);
    DrawFloor(cabinet);
    DrawBody(cabinet, theme);
    DrawScene(cabinet, theme.backdrop, kFrontGlass, kFrontGlass);
    DrawSign(cabinet, theme);
    DrawPayTable(cabinet, theme, kPayTable);
    DrawReelGlass(cabinet, theme);
    DrawDeck(cabinet, theme);
    DrawBelly(cabinet, theme);
    DrawTray(cabinet, theme);

    const RECT arm = InCabinet(slots::kArmArea, View::Play);
    cabinet.Fill(arm, kBlack);
    cabinet.Draw(DrawArm(0), arm.TopLeft());
    return cabinet;
}

}  // namespace tarrowyn::assets
