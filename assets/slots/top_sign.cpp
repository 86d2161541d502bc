/*
 * Paints the sign from back to front on one shared canvas, so each step covers what lies beneath
 * it: the box, the scene behind its pane, the bulbs, then the title, the jackpot light and the
 * rail. The theme supplies the colours, the scene and the lettering, while the places come from
 * the cabinet plan and the slots code. Windows for the pot appear just for a progressive machine,
 * before the title.
 */
#include "assets/slots/top_sign.h"

#include "assets/slots/cabinet_plan.h"
#include "assets/slots/fittings.h"

namespace tarrowyn::assets {
namespace {

void DrawBulbs(Canvas& cabinet, Vec from, Vec to, int count) {
    for (int bulb = 0; bulb < count; ++bulb) {
        // Dividing by count - 1 puts the first bulb on `from` and the last on `to`, so count must
        // be at least 2. The top row of 42 spans 492 pixels, which makes 12 from bulb to bulb.
        const Vec at = (from + (to - from) * (bulb / (count - 1.0))).Rounded();
        Pen(cabinet).Ball(at, 3.6, bulb % 2 == 0 ? kGilt : Tones{kGold, kCream, kWhite});
    }
}

// Raised letters with a rim of the trim's metal.
void DrawTitle(Canvas& cabinet, const Theme& theme, Vec centre) {
    const Shape letters = Lettering(theme.machine->name, theme.title, centre);
    const Shape backing = letters.Grown(3);
    // Three copies, stepping down and to the right and grown by one, make both the outline and the
    // thickness of the raised letters.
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

// A star on a lens, in a ring of bulbs. All the white in its rectangle flashes, so only the glass
// may be white.
void DrawJackpotLight(Canvas& cabinet, const Theme& theme) {
    const RECT area = slots::actualLight;
    const Pen pen = Pen(cabinet).At(Middle(area));
    const Shape disc = pen.Area(Circle({}, 31));
    cabinet.Fill(disc, kBlack);
    DrawBezel(cabinet, disc, theme.trim, 4);
    const Shape lens = pen.Area(Circle({}, 21));
    DrawBezel(cabinet, lens, theme.trim, 2);
    // Turns white left here by earlier painting to cream. This has to come before the glass is
    // filled, or the lens would lose its white too.
    cabinet.Recolor(area, {{kWhite, kCream}});

    pen.Flat(lens, kWhite);
    pen.Flat(lens.ShadedEdge(4), Dither(kWhite, kSilver));
    pen.Flat(lens.ShadedEdge(1), kSilver);
    // Eighteen bulbs, in the band between the lens at 21 and the disc's edge at 31.
    for (int angle = 0; angle < 360; angle += 20) pen.Dot(Polar(27.5, angle + 10), 3, kWhite);
    pen.Solid(pen.Area(Star({}, 5, 15, 6.5)), {kOrange, kGold, kCream});

    const RECT plate{area.left + 4, area.bottom - 12, area.right - 4, area.bottom + 2};
    pen.Solid(RoundRect(plate, 4), {theme.trim.shade, theme.trim.body, kCream});
    cabinet.Fill(TextIn("JACKPOT", kSansBold8, plate), kBlack);
}

}  // namespace

void DrawTopSign(Canvas& cabinet, const Theme& theme) {
    // The plain rectangle from 100 down squares off the lower corners, so just the top is round.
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

}  // namespace tarrowyn::assets
