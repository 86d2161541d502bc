/*
 * Paints the baccarat table and saves it with its buttons, options picture and help. The betting
 * spots come from two sources: rings around a point far above the screen give the bands, and the
 * layout's chip places give the sides of each seat's wedge. A spot is where a band and a wedge
 * overlap. BaccaratTable begins with the shared dealer's table and paints the placard, crests,
 * hand places and seats over it.
 */
#include <cmath>
#include <string>

#include "assets/cardtable/card_games.h"
#include "assets/cardtable/fittings.h"
#include "assets/dialogs/options_picture.h"
#include "assets/kit/save.h"
#include "assets/kit/text.h"
#include "assets/table/furniture.h"
#include "games/baccarat/layout.h"
#include "games/baccarat/options.h"

namespace tarrowyn::assets {
namespace {

using namespace baccarat;

// The drawing code works with palette entries, not colours, so replacing three of them turns the
// shared cloth claret without any change to the drawing. The table and its buttons must be saved
// with this same palette.
constexpr RgbPalette kClaretPalette = [] {
    RgbPalette palette = kTablePalette;
    palette[kFelt] = 0x7C1C34;
    palette[kFeltShade] = 0x541024;
    palette[kDarkWood] = 0x2C140C;
    return palette;
}();

// The circles that best follow the edges of the betting regions.
constexpr Vec kBandCentre{321, -500};
// One more edge than bands, so that band and band + 1 are both valid. Down the centre column the
// first band runs from row 691 - 500 = 191 to row 224.
constexpr std::array<double, kBands.size() + 1> kBandEdges{691, 724, 780, 831};

constexpr std::array<std::string_view, kBands.size()> kBandNames{"TIE", "BANKER", "PLAYER"};
constexpr std::array<Pixel, kBands.size()> kBandInks{kSilver, kGold, kCream};

Shape Band(std::size_t band) {
    const double radius = (kBandEdges[band] + kBandEdges[band + 1]) / 2;
    return Stroke(Arc(kBandCentre, {radius, radius}, 68, 112),
                  kBandEdges[band + 1] - kBandEdges[band]);
}

// The wedge between the lines through the outer sides of the seat's first and last bands.
Shape Wedge(int seat) {
    const SpotPieces& far = kSpotPieces[seat].front();
    const SpotPieces& near = kSpotPieces[seat].back();
    const auto leftOf = [](RECT piece) { return Vec{piece.left, piece.Centre().y}; };
    const auto rightOf = [](RECT piece) { return Vec{piece.right, piece.Centre().y}; };
    // Carries a side on past its end by 0.6 of its length, so the wedge reaches beyond the outer
    // bands and the arcs alone shape the near and far edges of the spots.
    const auto beyond = [](Vec end, Vec other) { return end + (end - other) * 0.6; };
    const Vec farLeft = leftOf(far.front());
    const Vec farRight = rightOf(far.back());
    const Vec nearLeft = leftOf(near.front());
    const Vec nearRight = rightOf(near.back());
    // The corners go round in order; swapping two of them would make the sides cross.
    return Polygon({beyond(farLeft, nearLeft), beyond(farRight, nearRight),
                    beyond(nearRight, farRight), beyond(nearLeft, farLeft)});
}

// Upright text whose columns of pixels follow a circle of the bands, which keeps its stems crisp.
Shape AlongBand(std::string_view text, const Typeface& font, double radius, int column) {
    // The text is first set level, with its capitals centred on row 0, so that a column's shift is
    // simply the circle's row there.
    const Shape level = Text(text, font, {column, -CapitalHeight(font) / 2}, Align::Centre);
    const RECT bounds{level.Bounds().left, 0, level.Bounds().right, kConsoleTop};
    return Shape(bounds, [&](Point p) {
        const double across = p.x - kBandCentre.x;
        // At radius 707.5 the centre column gets row 207.5, rounded to 208, and a column 100
        // pixels away gets row 200. The whole column moves by that one amount. The radius must be
        // greater than the text's distance from the centre column, or the root would be of a
        // negative number.
        const double row = kBandCentre.y + std::sqrt(radius * radius - across * across);
        return level.Cover({p.x, p.y - static_cast<int>(std::lround(row))});
    });
}

void DrawSeat(Canvas& table, int seat) {
    const Shape wedge = Wedge(seat);
    int column = 0;
    for (std::size_t band = 0; band < kBands.size(); ++band) {
        // Shrinking by 5 and growing by 3 leaves the spot 2 pixels inside its region, so
        // neighbouring spots keep a gap.
        const Shape spot = (Band(band) & wedge).Shrunk(5).Grown(3);
        table.Fill(spot, kFeltShade);
        PrintOnFelt(table, Border(spot), kBandInks[band]);

        const SpotPieces& pieces = kSpotPieces[seat][band];
        // Declared outside the loop because the last band's column also places the seat number
        // below.
        column = (pieces.front().left + pieces.back().right) / 2;
        const double radius = (kBandEdges[band] + kBandEdges[band + 1]) / 2;
        table.Fill(AlongBand(kBandNames[band], kSerifBold11, radius, column), kBandInks[band]);
    }
    const Vec outward = Vec{column, kSpotPieces[seat].back()[1].Centre().y} - kBandCentre;
    // Stretches the line from the bands' centre through the last band's spot to a length of 831 +
    // 15 = 846, which puts the number 15 pixels outside the outermost edge.
    const Vec place = kBandCentre + outward * ((kBandEdges.back() + 15) / outward.Length());
    // An empty rectangle inset by -9 becomes an 18-pixel box around the place, in which the number
    // is centred.
    PrintOnFelt(table,
                TextIn(SeatNumber(seat), kSerifBold14, RectAt(place.Rounded(), {}).Inset(-9)));
}

void DrawCommissionBox(Canvas& table, int seat) {
    const RECT box = VigorishClearRect[seat];
    const Shape shape = RoundRect(box, 3);
    // Light, because the amount is written in black and may be wider than its marker.
    table.Fill(shape, kCream);
    PrintOnFelt(table, Border(shape));
    table.Fill(TextIn(SeatNumber(seat), kSerifBold11, box), kWood);
}

// The place for a hand's cards, and beside it the name that they would otherwise hide.
void DrawHandPlace(Canvas& table, int hand, std::string_view name, Pixel ink, Point nameAt) {
    const Point first = CardLocation(hand, 0);
    const Point last = CardLocation(hand, kMostCards - 1);
    // Spans from the first card to the far corner of the last, so it holds a hand of kMostCards.
    // This relies on the last card lying no further left or higher than the first.
    const RECT area{first.x, first.y, last.x + kCardSize.width, last.y + kCardSize.height};
    const Shape place = RoundRect(area, 6);
    table.Fill(place, kFeltShade);
    table.Fill(Border(place), ink);
    table.Fill(Border(place.Shrunk(4)), kFelt);
    table.Fill(Lettering(name.substr(0, 1), {kSerifItalicFace, 46}, Middle(area)), kFelt);

    PrintOnFelt(table, Text(name, kSerifBold14, nameAt, Align::Centre), ink);
    DrawFlourish(table, nameAt + Point{0, 25}, 44);
}

Canvas BaccaratTable() {
    Canvas table = DealersTable({245, 2, 400, 42}, Grain::Fine);
    // The odds and the commission come from the game's own constants, so the placard follows them
    // when they change.
    const std::string tie = "Tie pays " + std::to_string(kTieOdds) + " to 1";
    const std::string commission = std::to_string(kCommissionPercent) + "% commission on Banker";
    DrawPlacard(table, {86, 13, 226, 72}, "BACCARAT",
                {tie, commission, "Other bets lose on a tie"});
    PrintOnFelt(table, Text("COMMISSION", kSansBold8, {416, 67}), kCream);

    DrawCrest(table, {54, 228}, kGold);
    DrawCrest(table, {586, 228}, kGold);
    DrawHandPlace(table, kPlayerHand, "PLAYER", kCream, {158, 116});
    DrawHandPlace(table, kBankerHand, "BANKER", kGold, {490, 116});
    for (int seat = 0; seat < kSeats; ++seat) {
        DrawSeat(table, seat);
        DrawCommissionBox(table, seat);
    }
    return table;
}

}  // namespace

void MakeBaccarat(Output& output) {
    SavePcx(output, kFiles.tablePicture, BaccaratTable(), kClaretPalette);
    SaveSheet(output, kFiles.buttonSheet, CardTableButtons(bcButtons, {"Continue"}),
              kClaretPalette);
    MakeOptionsPicture(output, kOptionsScreen);
    SaveHelp(output, GameId::Baccarat);
    output.Require(kFiles);
}

}  // namespace tarrowyn::assets
