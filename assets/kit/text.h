// Text: crisp and upright as a Shape, or display lettering as a Path that can be bent and turned.
// Strings are Latin-1.
#pragma once

#include <string_view>

#include "assets/kit/path.h"
#include "assets/kit/shape.h"

namespace tarrowyn::assets {

// Outline faces, by their file names in fonts-urw-base35.
inline constexpr std::string_view kSerifFace = "C059-Bold";
inline constexpr std::string_view kSerifItalicFace = "C059-BdIta";
inline constexpr std::string_view kPosterFace = "URWBookman-Demi";
inline constexpr std::string_view kPosterItalicFace = "URWBookman-DemiItalic";
inline constexpr std::string_view kSansFace = "NimbusSans-Bold";
inline constexpr std::string_view kRoundFace = "URWGothic-Demi";

// A bitmap font by its file name in xfonts-75dpi, or an outline face hinted to `size` pixels.
// Below some 18 pixels the bitmap fonts are far better.
struct Typeface {
    std::string_view name;
    int size = 0;
    // Extra pixels between letters.
    int tracking = 0;
};

// The number is the height of the capitals.
inline constexpr Typeface kSans6{"helvR08"};
inline constexpr Typeface kSans8{"helvR10"};
inline constexpr Typeface kSansBold6{"helvB08"};
inline constexpr Typeface kSansBold8{"helvB10"};
inline constexpr Typeface kSansBold9{"helvB12"};
inline constexpr Typeface kSansBold11{"helvB14"};
inline constexpr Typeface kSansBold14{"helvB18"};
inline constexpr Typeface kSerifBold8{"ncenB10"};
inline constexpr Typeface kSerifBold9{"ncenB12"};
inline constexpr Typeface kSerifBold11{"ncenB14"};
inline constexpr Typeface kSerifBold14{"ncenB18"};
inline constexpr Typeface kSerifBold18{"ncenB24"};
inline constexpr Typeface kSerifItalic11{"ncenBI14"};

enum class Align { Left, Centre, Right };

// `at.y` is the top row of the capitals.
Shape Text(std::string_view text, const Typeface& font, Point at, Align align = Align::Left);
// With its capitals in the middle of the area. Fails when the text is wider than the area.
Shape TextIn(std::string_view text, const Typeface& font, RECT area);
// Upright letters that step along the foot of a circle, on which the capitals' middles lie. On a
// shallow curve this is much crisper than ArcLettering.
Shape CurvedText(std::string_view text, const Typeface& font, Vec centre, double radius);
int TextWidth(std::string_view text, const Typeface& font);
int CapitalHeight(const Typeface& font);

struct LetterStyle {
    std::string_view face = kSerifFace;
    // Of the capitals, in pixels.
    double height = 16;
    double tracking = 0;
    // Longer lettering is condensed to this width; 0 for no limit.
    double maxWidth = 0;
};

Path Lettering(std::string_view text, const LetterStyle& style, Vec centre = {});
// Along a circle, centred on the angle `around`: at 90 it smiles, at 270 it arches, and it is
// upright in both. The middle of the capitals lies on the circle.
Path ArcLettering(std::string_view text, const LetterStyle& style, Vec centre, double radius,
                  double around = 90);

}  // namespace tarrowyn::assets
