// Metalwork, colours and labels that the parts of a cabinet share.
#pragma once

#include "assets/slots/pen.h"

namespace tarrowyn::assets {

// Each pay line has a colour, which the button that plays up to it shares.
inline constexpr std::array<Tones, 3> kLineTones{
    {kScarlet, {kBlack, kBlue, kSky}, {kSlate, kBrightGreen, kWhite}}};
inline constexpr std::array<std::string_view, 3> kCoinLabels{"1 COIN", "2 COINS", "3 COINS"};

// The colour of lettering on a material.
constexpr Pixel InkOn(Tones tones) {
    if (tones.body == kSlate) return kSilver;
    return tones.body == kBrightGreen ? kBlack : kWhite;
}

// Polished metal, with its reflections across the line from `from` to `to`.
Paint Polished(Tones metal, Vec from, Vec to);
// A raised frame of `width` pixels just outside an opening.
void DrawBezel(Canvas& canvas, const Shape& opening, Tones metal, int width);
// Paints a pane of glass, on a canvas of the pane's size.
using Scene = void (*)(Canvas&);
void DrawScene(Canvas& cabinet, Scene scene, const Shape& pane, RECT area);
// Lettering that reads on any background.
void DrawLabel(Canvas& canvas, const Shape& text, const Paint& paint);

}  // namespace tarrowyn::assets
