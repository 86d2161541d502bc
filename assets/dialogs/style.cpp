/*
 * Supplies the look that the dialog pictures share: brushes for wood, brass and baize, helpers for
 * shadow and relief, and the panels, wells, titles, buttons and signs made with them. Pieces are
 * built up in layers, with a shadow or dark outline first, the material a little smaller on top,
 * and light and dark edges last. Brushes made for an area use the painting's own coordinates, so
 * they must be given the area where they will be used. Nothing is kept from one call to the next.
 */
#include "assets/dialogs/style.h"

#include <cmath>
#include <string>
#include <utility>

namespace tarrowyn::assets::dialogs {
namespace {

// Both the ring of lamps and the board inside it are measured from this, so that they meet without
// a gap.
constexpr int kSignRim = 7;

// The relief is the line that shows just below a mark: dark under the pale marks of ruby and
// walnut, light under the ink on brass.
struct FinishColors {
    std::vector<Tint> face;
    Rgb mark;
    Tint markRelief;
};

FinishColors ColorsOf(Finish finish) {
    if (finish == Finish::Ruby) return {{0xD84840, 0xA81C20, 0x701018}, 0xFFF4D8, Shade(0.5)};
    if (finish == Finish::Walnut) return {{0x74441E, 0x50280F, 0x381808}, 0xE8D0A0, Shade(0.5)};
    return {{0xFCECB0, 0xECC868, 0xD8A844, 0xB88430}, kInk, Gleam(0.4)};
}

// Evenly spaced and clockwise, a multiple of three in all so that the chase has no seam.
std::vector<Vec> LampPlaces(RECT ring) {
    // Two sides of 30 and two of 3 make 66 lamps, or 22 groups of three. Other counts must keep 2
    // * (kAcross + kDown) divisible by three.
    constexpr int kAcross = 30;
    constexpr int kDown = 3;
    std::vector<Vec> places;
    const auto addSide = [&places](Vec from, Vec to, int lamps) {
        // A side leaves out its end point, which is the start of the next side, so no corner gets
        // two lamps.
        for (int lamp = 0; lamp < lamps; ++lamp) {
            const Point pixel = (from + (to - from) * (1.0 * lamp / lamps)).Rounded();
            places.push_back(Vec(pixel) + Vec{0.5, 0.5});
        }
    };
    // Right and bottom edges are exclusive, so the last pixel inside is one less.
    const int right = ring.right - 1;
    const int bottom = ring.bottom - 1;
    addSide({ring.left, ring.top}, {right, ring.top}, kAcross);
    addSide({right, ring.top}, {right, bottom}, kDown);
    addSide({right, bottom}, {ring.left, bottom}, kAcross);
    addSide({ring.left, bottom}, {ring.left, ring.top}, kDown);
    return places;
}

}  // namespace

Brush TopToBottom(RECT area, std::vector<Tint> tints) {
    // Both ends have the same x, so the colour depends on the row alone and the brush suits any
    // width.
    return Gradient(Along({0, area.top}, {0, area.bottom}), std::move(tints));
}

Brush Mahogany() {
    const auto grain = [](Vec p) {
        // Dividing y by much less than x stretches the noise sideways into streaks. The second,
        // finer noise breaks them up, and the weights add up to 1.
        return 0.6 * Noise({p.x / 23, p.y / 1.3}) + 0.4 * Noise({p.x / 5, p.y / 3});
    };
    return Gradient(grain, {0x34140A, 0x582610, 0x7C3C18});
}

Brush Brass(RECT area) {
    return Gradient(Along(area.TopLeft(), {area.right, area.bottom}),
                    {0xFCE8A0, 0xC89430, 0xF8DC80, 0xA87420, 0xE0B850, 0x906018});
}

Brush Baize(RECT area) {
    // The edges lie at 0.5 of the width and height from the middle while the gradient runs to 0.8,
    // so the cloth darkens gently and is not black at its sides.
    const Vec reach{area.Width() * 0.8, area.Height() * 0.8};
    return Gradient(Around(Middle(area), reach), {0x147044, 0x0E5834, 0x05301C});
}

void CastShadow(Painting& painting, const Shape& shape, int reach) {
    // The shadow falls to the lower right by half its reach, rounded up: 2 pixels for 4, and still
    // 1 for 1. It has to be painted before the thing that casts it.
    painting.Fill(shape.Moved({(reach + 1) / 2, (reach + 1) / 2}).Blurred(reach), Shade(0.65));
}

void Emboss(Painting& painting, const Shape& shape, double strength) {
    // Light on the lit edge and dark on the other make a shape stand out. DrawWell does the
    // reverse to make one sink in.
    painting.Fill(shape.LitEdge(), Gleam(strength));
    painting.Fill(shape.ShadedEdge(), Shade(strength));
}

void DrawPanel(Painting& painting, RECT area, int frameWidth) {
    const Shape frame = RoundRect(area, 3);
    const RECT cloth = area.Inset(frameWidth);
    CastShadow(painting, frame, 4);
    painting.Fill(frame, kInk);
    painting.Fill(frame.Shrunk(1), Mahogany());
    Emboss(painting, frame.Shrunk(1), 0.3);
    // With a frame of 5 pixels this leaves 1 of ink, 3 of wood and 1 of brass around the cloth. A
    // width below 3 would leave no wood to see.
    painting.Fill(cloth.Inset(-1), Brass(area));
    painting.Fill(cloth, Baize(cloth));
    painting.Fill(Shape(cloth).LitEdge(), Shade(0.5));
}

void DrawWell(Painting& painting, const Shape& well) {
    // The shade is translucent, so the baize below still shows through. Filling the same well
    // twice would make it darker.
    painting.Fill(well, Shade(0.5));
    painting.Fill(well.LitEdge(), Shade(0.5));
    painting.Fill(well.ShadedEdge(), Gleam(0.2));
}

void DrawRule(Painting& painting, int left, int right, int y) {
    // This is the same gold at no strength, so the ends of the rule fade out without changing hue.
    const Tint faded(kPaleGold, 0);
    painting.Fill(RECT{left, y, right, y + 1},
                  Gradient(Along({left, y}, {right, y}), {faded, kPaleGold, kPaleGold, faded}));
    const int middle = (left + right) / 2;
    painting.Fill(Shape(Star({middle + 0.5, y + 0.5}, 2, 2.5, 3.5)), kPaleGold);
}

void DrawGilt(Painting& painting, const Path& lettering) {
    // The stroke adds 0.8 of a pixel on either side of the letters, a dark rim that keeps gold
    // readable on any background.
    const Shape edge = Smooth(lettering) | SmoothStroke(lettering, 1.6);
    painting.Fill(edge.Moved({0, 1}), Shade(0.6));
    painting.Fill(edge, Tint(kInk, 0.8));
    painting.Fill(lettering,
                  TopToBottom(lettering.Bounds(), {0xFFFCE0, 0xFFEC98, 0xF4C448, 0xE8B038}));
}

void DrawTitle(Painting& painting, std::string_view title, RECT area) {
    constexpr int kLargeHeight = 16;
    // The large font needs both the height and the width. The small one is used without being
    // measured, so a very long title can still be wider than its area.
    const bool fitsLarge =
        area.Height() >= kLargeHeight && TextWidth(title, kSerifBold11) <= area.Width();
    const Shape text = TextIn(title, fitsLarge ? kSerifBold11 : kSerifBold9, area);
    painting.Fill(text.Grown(1) | text.Moved({1, 2}), Shade(0.55));
    painting.Fill(text, TopToBottom(text.Bounds(), {0xFFFCE0, 0xFCE080, 0xE0A830}));
}

void DrawLabel(Painting& painting, const Shape& text, Rgb color) {
    painting.Fill(text.Moved({1, 1}), Shade(0.55));
    painting.Fill(text, color);
}

void DrawFootnote(Painting& painting, std::string_view text, RECT area) {
    // This font's space is so narrow that words run together.
    std::string spaced;
    // Just the spaces are doubled, so "a b" becomes "a  b".
    for (const char letter : text) spaced.append(letter == ' ' ? 2 : 1, letter);
    DrawLabel(painting, TextIn(spaced, kSans6, area), kFadedText);
}

Painting ButtonFace(Size size, const Shape& mark, Finish finish, bool pressed) {
    const FinishColors colors = ColorsOf(finish);
    Painting button(size);
    const Shape outline = RoundRect(button.Area(), 2.5);
    const Shape face = outline.Shrunk(1);
    button.Fill(outline, kInk);
    button.Fill(face, TopToBottom(button.Area(), colors.face));
    if (pressed) {
        // A pressed face is darkened as a whole and shaded where the light would catch it, so that
        // it looks pushed in.
        button.Fill(face, Shade(0.22));
        button.Fill(face.LitEdge(), Shade(0.5));
    } else {
        Emboss(button, face, 0.45);
    }
    // The mark moves along with the pressed face, one pixel right and down. Its relief is drawn
    // from the moved mark and so keeps its place beneath it.
    const Shape placed = mark.Moved(pressed ? Point{1, 1} : Point{});
    button.Fill(placed.Moved({0, 1}), colors.markRelief);
    button.Fill(placed, colors.mark);
    return button;
}

void AddButton(std::vector<Painting>& sheet, Size size, const Shape& mark, Finish finish) {
    // Released first, then pressed: a button takes two places in the sheet, and the pressed image
    // directly follows the other.
    for (const bool pressed : {false, true}) {
        sheet.push_back(ButtonFace(size, mark, finish, pressed));
    }
}

void AddButton(std::vector<Painting>& sheet, Size size, std::string_view label, Finish finish) {
    AddButton(sheet, size, TextIn(label, kSansBold8, RectAt({}, size)), finish);
}

Painting SignLamps(Size size, int step) {
    Painting ring(size);
    const RECT area = ring.Area();
    const Shape outside = RoundRect(area, 4);
    // The inside is cut out of the rim and left unpainted, which is where DrawSign puts its board.
    const Shape rim = outside.Shrunk(1) - area.Inset(kSignRim - 1);
    ring.Fill(Border(outside), kInk);
    ring.Fill(rim, TopToBottom(area, {0x743018, 0x502010}));
    const std::vector<Vec> lamps = LampPlaces(area.Inset(3));
    for (int lamp = 0; lamp < std::ssize(lamps); ++lamp) {
        // Every third lamp is lit. Going through steps 0, 1 and 2 moves the light clockwise by one
        // lamp each time, and after 2 it continues at 0 without a jump. Any other step lights
        // none.
        const bool lit = lamp % 3 == step;
        const Vec at = lamps[lamp];
        // The glow is cut off at the rim, so it does not spill onto the board or outside the sign.
        if (lit) ring.Fill(Smooth(Circle(at, 3)).Blurred(1) & rim, Tint(0xFFC840, 0.85));
        ring.Fill(Smooth(Circle(at, 1.5)) & rim, lit ? 0xFFFFFFU : 0xD89838U);
    }
    return ring;
}

void DrawSign(Painting& painting, RECT area, std::string_view text) {
    const RECT board = area.Inset(kSignRim);
    const Vec glow{board.Width() * 0.6, board.Height() * 1.2};
    CastShadow(painting, area, 2);
    // The sign shows step 0 of the chase, and so matches the first image of a ring of the same
    // size.
    painting.Draw(SignLamps(area.Extent(), 0), area.TopLeft());
    painting.Fill(board.Inset(-1), Brass(area));
    painting.Fill(board, Gradient(Around(Middle(board), glow), {0xB01C28, 0x781020, 0x400814}));
    // The lettering is given the board's width less 7 pixels at each end: a sign 226 wide has a
    // board of 212 and leaves 198 for the text.
    const LetterStyle style{kSerifItalicFace, 13, 0.8, board.Width() - 14.0};
    DrawGilt(painting, Lettering(text, style, Middle(board) - Vec{0, 1.5}));
}

}  // namespace tarrowyn::assets::dialogs
