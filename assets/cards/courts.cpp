/*
 * Builds the double-headed middle of a jack, queen or king. Figure paints one half in layers:
 * clothes, head, emblem, the hand that grips it, and the small pip. CourtPanel then draws that
 * half twice on a cream panel, the second time turned upside down, and covers the join with a
 * clasp. Tables indexed by suit and by rank choose the clothes, drawings and colours.
 */
#include "assets/cards/courts.h"

#include <array>

#include "assets/cards/court_parts.h"
#include "common/display/cards.h"

namespace tarrowyn::assets {
namespace {

// One of the two figures. Its foot is the middle of the card.
constexpr Size kHalf{46, 43};
constexpr double kAxis = kHalf.width / 2.0;
constexpr Point kHeadPlace{11, 1};
// A 9-pixel emblem here ends at column 45, inside the 46 of the figure.
constexpr Point kEmblemPlace{36, 7};
constexpr Point kPipPlace{2, 2};

// By suit, then jack, queen and king. No felt colours, since those change from table to table.
constexpr std::array<std::array<Livery, 3>, kSuits> kLiveries{{
    {{{kRed, kBlue, kGold, kOrange},
      {kOrange, kRed, kWood, kDarkWood},
      {kRed, kBlue, kOrange, kWood}}},
    {{{kSlate, kRed, kOrange, kWood},
      {kBlue, kRed, kOrange, kWood},
      {kPurple, kRed, kWood, kDarkWood}}},
    {{{kRed, kPurple, kWood, kDarkWood},
      {kRed, kBlue, kGold, kOrange},
      {kRed, kPurple, kWhite, kSilver}}},
    {{{kBlue, kRed, kWood, kDarkWood},
      {kPurple, kBlue, kSlate, kBlack},
      {kBlue, kRed, kSilver, kSlate}}},
}};

// The right half of a garment, from the axis, made whole.
Shape Garment(std::string_view half) {
    // Symmetric mirrors the half about x = 0, so the move to the axis has to come after it.
    return Symmetric(Path(half)).Moved({kAxis, 0});
}

// The same on both sides of the figure.
Shape BothSides(std::string_view right) {
    const Path path = Path(right).Moved({kAxis, 0});
    // Here the path is moved first and mirrored about the axis, which gives two separate pieces.
    return Shape(path) | path.Mirrored(kAxis);
}

void DressKing(Canvas& figure, const Livery& livery) {
    // The robe runs to row 44, past the figure's 43 rows, so its bottom outline falls outside and
    // draws no line where the two halves meet.
    figure.FillOutlined(Garment("M 0 23 L 9 23 C 18 24 21 30 21 44 L 0 44"), livery.robe, kBlack);
    figure.FillOutlined(BothSides("M 15 36 L 21 36 L 21 38 L 15 38 Z"), kGold, kBlack);
    figure.Fill(Garment("M 0 26 L 8 26 L 8 44 L 0 44"), livery.trim);
    const Paint ermine = Tiled(Stamp({"wwwwww", "wkwwww", "wkwwww", "wwwwww", "wwwwkw", "wwwwkw"}));
    figure.FillOutlined(BothSides("M 6 24 L 12 24 L 16 27 Q 12 33 12 44 L 7 44 Z"), ermine, kBlack);
    figure.Fill(Stroke(Arc({kAxis, 28}, {6, 6.5}, 20, 160), 2), kGold);
}

void DressQueen(Canvas& figure, const Livery& livery) {
    figure.FillOutlined(Garment("M 0 26 L 10 26 C 19 26 20 33 17 37 L 19 44 L 0 44"), livery.robe,
                        kBlack);
    figure.Fill(BothSides("M 13 28 Q 17 32 14 37 L 13 37 Q 15 32 12 28 Z"), kGold);
    figure.FillOutlined(Garment("M 0 30 L 9 30 L 6 44 L 0 44"),
                        Tiled(livery.Stamped({"2222", "2g22", "2222", "222g"})), kBlack);
    figure.FillOutlined(Garment("M 0 27 L 10 27 Q 8 34 0 35"), kWhite, kBlack);
    figure.FillOutlined(BothSides("M 9 39 L 18 39 L 18 41 L 9 41 Z"), kGold, kBlack);
}

void DressJack(Canvas& figure, const Livery& livery) {
    figure.FillOutlined(Garment("M 0 26 L 9 26 C 18 26 20 31 20 44 L 0 44"),
                        Tiled(livery.Stamped({"2", "2", "2", "g"})), kBlack);
    const Shape tabard = Garment("M 0 26 L 12 27 L 10 44 L 0 44");
    figure.FillOutlined(tabard, livery.robe, kBlack);
    figure.FillOutlined(Garment("M 0 35 L 11 29 L 11 32 L 0 38") & tabard, kGold, kBlack);
}

struct Court {
    void (*dress)(Canvas&, const Livery&);
    Canvas (*head)(const Livery&);
    Canvas (*emblems)(const Livery&);
};

// In the order jack, queen, king, the same as the inner arrays of kLiveries, because rank - kJack
// indexes both.
constexpr std::array<Court, 3> kCourts{{
    {DressJack, JackHead, JackEmblems},
    {DressQueen, QueenHead, QueenEmblems},
    {DressKing, KingHead, KingEmblems},
}};

// The rank must be from jack to king, as the array lookups do not check it.
Canvas Figure(int rank, Suit suit) {
    const int suitIndex = IndexOf(suit);
    const Court& court = kCourts[rank - kJack];
    const Livery& livery = kLiveries[suitIndex][rank - kJack];

    Canvas figure(kHalf);
    court.dress(figure, livery);
    // The red suits look one way and the black the other.
    const Canvas head = court.head(livery);
    // The heads are drawn looking one way, so a flip is enough for the black suits. The emblem and
    // the hand stay on the same side for all.
    figure.Draw(InkOf(suit) == kRed ? head : head.FlippedAcross(), kHeadPlace);

    // Each emblem starts one emblem and one blank column after the last: hearts has index 2, so
    // its crop starts at 2 * 10 = 20.
    const RECT emblem = RectAt({suitIndex * (kEmblemSize.width + 1), 0}, kEmblemSize);
    figure.Draw(court.emblems(livery).Cropped(emblem), kEmblemPlace);
    const Canvas hand = Stamp({
        "..kkkk.",
        ".kcccck",
        "kcccook",
        "kccccck",
        "kcccook",
        ".kcccck",
        "..kkkk.",
    });
    // The hand starts on the emblem's last row, 7 + 21 = 28, and is drawn after it, so it hides
    // the cut end of the shaft.
    figure.Draw(hand, kEmblemPlace + Point{0, kEmblemSize.height - 1});
    figure.Fill(SmallPip(suit).Moved(kPipPlace), InkOf(suit));
    return figure;
}

}  // namespace

Canvas CourtPanel(int rank, Suit suit) {
    const Canvas figure = Figure(rank, suit);
    Canvas panel({kHalf.width + 2, 2 * kHalf.height + 2});
    panel.Fill(RoundRect(panel.Area(), 5), kCream);
    panel.Draw(figure, {1, 1});
    // The panel is 88 rows high with a one-pixel margin. The first figure fills rows 1 to 43 and
    // the turned one 44 to 86, so their feet touch at the middle.
    panel.Draw(figure.Turned(2), {1, 1 + kHalf.height});

    // A clasp joins the two figures.
    const Vec middle = Middle(panel.Area());
    panel.FillOutlined(Circle(middle, 4), kGold, kBlack);
    panel.Fill(Circle(middle, 2), InkOf(suit) == kRed ? kRed : kBlue);
    return panel;
}

}  // namespace tarrowyn::assets
