/*
 * Shared finishing touches for the cabinet: a polished metal paint, a bevelled frame round an
 * opening, a scene shown through a pane, and outlined lettering.
 */
#include "assets/slots/fittings.h"

namespace tarrowyn::assets {

Paint Polished(Tones metal, Vec from, Vec to) {
    const auto [shade, body, light] = metal;
    return LinearRamp(from, to, {body, light, light, body, body, shade, shade, body},
                      Grain::Checker);
}

void DrawBezel(Canvas& canvas, const Shape& opening, Tones metal, int width) {
    const Shape outer = opening.Grown(width);
    const Shape frame = outer - opening;
    canvas.Fill(outer.Grown(1) - opening, kBlack);
    canvas.Fill(frame, metal.body);
    canvas.Bevel(frame - opening.Grown(1), metal.light, metal.shade, width > 5 ? 2 : 1);
    // Comes last, because the metal fill has covered the black edge next to the opening.
    canvas.Fill(opening.Grown(1) - opening, kBlack);
}

void DrawScene(Canvas& cabinet, Scene scene, const Shape& pane, RECT area) {
    // The scene paints in its own coordinates from 0, 0; the tiling then starts at the area's
    // corner.
    Canvas picture(area.Extent(), kBlack);
    scene(picture);
    cabinet.Fill(pane, Tiled(picture, area.TopLeft()));
}

void DrawLabel(Canvas& canvas, const Shape& text, const Paint& paint) {
    canvas.Fill((text | text.Moved({1, 1})).Grown(1), kBlack);
    canvas.Fill(text, paint);
}

}  // namespace tarrowyn::assets
