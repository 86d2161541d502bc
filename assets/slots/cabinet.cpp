/*
 * Paints a machine's whole upright picture onto one canvas, taking metals, scenes, symbols and
 * wording from the theme. The work runs from back to front: room, body, the backdrop behind the
 * glass, the panels over that backdrop, then deck, belly, tray, side fittings and arm. Later
 * painters cover parts of earlier ones, so the order of calls matters. Places that belong to a
 * view of the game come from the layout's rectangles through InCabinet, which puts them into the
 * coordinates of the tall picture.
 */
#include "assets/slots/cabinet.h"

#include "assets/slots/cabinet_plan.h"
#include "assets/slots/fittings.h"
#include "assets/slots/moving_parts.h"
#include "assets/slots/pay_glass.h"
#include "assets/slots/reel_glass.h"
#include "assets/slots/room.h"
#include "assets/slots/top_sign.h"
#include "games/slots/layout.h"

namespace tarrowyn::assets {
namespace {

using slots::InCabinet;
using slots::View;

constexpr RECT kPayTable{48, 154, 548, 319};
// Overhangs the body by 6 on the left but stops flush on the right, where the arm's area begins.
constexpr RECT kDeck{kBody.left - 6, 527, kBody.right, 557};

void DrawBody(Canvas& cabinet, const Theme& theme) {
    const auto [shade, body, light] = theme.body;
    // The run of equal body tones squeezes the highlight towards the left edge and the shadow into
    // the right, so the front looks lit from the left.
    cabinet.Fill(kBody, LinearRamp({kBody.left, 0}, {kBody.right, 0},
                                   {shade, body, light, body, body, body, body, body, body, body,
                                    body, body, body, body, body, shade, shade},
                                   Grain::Checker));
    for (const int left : {kBody.left, kBody.right - kPillarWidth}) {
        cabinet.FillOutlined(RECT{left, kBody.top, left + kPillarWidth, kBody.bottom},
                             Polished(theme.trim, {left, 0}, {left + kPillarWidth, 0}), kBlack);
    }
    const RECT plinth{kBody.left - 6, kBody.bottom, kBody.right + 6, kBody.bottom + 14};
    // Painted before the plinth, so only the strip 5 to the right and 4 below stays visible as a
    // shadow.
    cabinet.Fill(RoundRect(plinth.MovedBy({5, 4}), 4), kBlack);
    cabinet.FillOutlined(RoundRect(plinth, 4),
                         Polished(theme.trim, {0, plinth.top}, {0, plinth.bottom}), kBlack);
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
    // The slot's lower edge is that of the coin area, and it is 8 narrower than a coin, 4 at
    // either end.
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
    // A dithered shadow under the deck. It runs from 557 to 564 and ends where the belly bezel's
    // black outline starts: 572, less a width of 7 and an outline of 1.
    cabinet.Fill(RECT{kFrontGlass.left + 1, kDeck.bottom, kFrontGlass.right - 1, kDeck.bottom + 7},
                 Dither(kBlack, kClear));
    const Shape pane = RoundRect(kBellyGlass, 16);
    DrawScene(cabinet, theme.belly, pane, kBellyGlass);
    DrawBezel(cabinet, pane, theme.trim, 7);
    // The ribbon fits itself to the motto with 18 to spare at either side. It straddles the pane's
    // lower edge, from 778 to 799 across 784, so it has to follow the bezel.
    const int halfWidth = TextWidth(theme.motto, kSerifItalic11) / 2 + 18;
    const RECT ribbon{kMiddle - halfWidth, kBellyGlass.bottom - 6, kMiddle + halfWidth,
                      kBellyGlass.bottom + 15};
    cabinet.Fill(RoundRect(ribbon, 10), kDarkWood);
    DrawBezel(cabinet, RoundRect(ribbon, 10), theme.trim, 3);
    cabinet.Fill(Text(theme.motto, kSerifItalic11, {kMiddle, ribbon.top + 4}, Align::Centre),
                 kCream);
}

// The coins fall through the whole of the tray's rectangle, from behind its hood to behind its lip.
void DrawTray(Canvas& cabinet) {
    const RECT tray = InCabinet(slots::kTray, View::Tray);
    // Only the origin moves here, so the paths below keep a fixed size, reaching 156 to either
    // side and 84 down; they don't stretch if slots::kTray changes.
    const Pen pen = Pen(cabinet).At({tray.Centre().x, tray.top});
    cabinet.Fill(tray, RadialRamp({tray.Centre().x, tray.top + 60}, {230, 62},
                                  {kSilver, kSlate, kSlate, kBlack, kBlack}, Grain::Checker));
    const Shape chute = pen.Area("M -150 0 L -132 8 Q 0 22 132 8 L 150 0 Z");
    pen.Solid(chute, {kSilver, kSlate, kBlack});
    const Shape pan = pen.Area("M -156 84 L -134 58 L 134 58 L 156 84 Z");
    cabinet.FillOutlined(
        pan,
        LinearRamp({0, tray.top + 58}, {0, tray.bottom}, {kSlate, kSilver, kSilver}, Grain::Lines),
        kBlack);
    for (int x = -120; x <= 120; x += 30) {
        // The factor spreads the ribs with the widening pan: the outermost goes from 120 at the
        // top to 136.8 at the bottom.
        const Shape rib = pen.Trace(Line({x, 62}, {x * 1.14, 82}), 2);
        pen.Flat(rib.Moved({2, 0}), kSlate);
        pen.Flat(rib, kWhite);
    }
    const std::string_view side = "M 156 0 L 134 0 L 134 58 L 156 84 Z";
    pen.Flat(side, Dither(kSlate, kSilver));
    pen.Flipped().Flat(side, Dither(kBlack, kSlate));
    DrawBezel(cabinet, tray, kSteel, 6);

    // Starts at the tray's bottom edge and hides the lower side of the bezel just drawn.
    const RECT lip{tray.left - 14, tray.bottom, tray.right + 14, tray.bottom + 22};
    cabinet.FillOutlined(RoundRect(lip, 8), Polished(kSteel, {0, lip.top}, {0, lip.bottom}),
                         kBlack);
    const RECT badge{lip.Centre().x - 76, lip.top + 4, lip.Centre().x + 76, lip.bottom - 4};
    cabinet.FillOutlined(RoundRect(badge, 6), kDarkWood, kBlack);
    cabinet.Fill(TextIn("CASINO TARROWYN", kSerifBold8, badge), kGold);
}

// On either side of the tray: the loudspeaker, and the lock of the cash box.
void DrawGrilleAndLock(Canvas& cabinet, const Theme& theme) {
    const int y = InCabinet(slots::kTray, View::Tray).Centre().y;
    const Shape grille = Circle({96, y}, 32);
    // Rows alternate in pairs: a remainder of 0 or 1 is black, 2 or 3 slate.
    cabinet.Fill(grille, [](Point p) { return p.y % 4 < 2 ? kBlack : kSlate; });
    DrawBezel(cabinet, grille, theme.trim, 5);
    // The theme's first symbol doubles as the grille's emblem, at three quarters of its size.
    theme.symbols.front()(Pen(cabinet).At({96, y}, 0.75));

    const Pen lock = Pen(cabinet).At({519, y});
    lock.Ball({}, 13, theme.trim);
    lock.Dot({0, -3}, 3.5, kBlack);
    lock.Flat("M -1 -2 L 1 -2 L 3 8 L -3 8 Z", kBlack);
}

}  // namespace

Canvas DrawCabinet(const Theme& theme) {
    Canvas cabinet = DrawRoom();
    DrawBody(cabinet, theme);
    DrawScene(cabinet, theme.backdrop, kFrontGlass, kFrontGlass);
    DrawTopSign(cabinet, theme);
    DrawPayTable(cabinet, theme, kPayTable);
    DrawReelGlass(cabinet, theme);
    DrawDeck(cabinet, theme);
    DrawBelly(cabinet, theme);
    DrawTray(cabinet);
    DrawGrilleAndLock(cabinet, theme);
    cabinet.Draw(DrawArm(0), InCabinet(slots::kArmArea, View::Play).TopLeft());
    return cabinet;
}

}  // namespace tarrowyn::assets
