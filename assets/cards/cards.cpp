/*
 * Paints the playing cards, the joker and the card back, and writes them out as sheets. Every face
 * starts as a blank card, gets its corner marks printed at both ends, and then has its middle
 * filled with a court panel, pips or an ace. CardImage picks the picture for a card code, and
 * MakeCards calls it to fill one sheet for each suit, after a first sheet for the back, the joker
 * and the flying card. Later fills lie over earlier ones, so the order of the drawing calls
 * matters.
 */
#include "assets/cards/cards.h"

#include <array>

#include "assets/cards/court_parts.h"
#include "assets/cards/courts.h"
#include "assets/cards/marks.h"
#include "assets/kit/save.h"
#include "assets/kit/text.h"
#include "assets/table/shoe.h"
#include "common/display/cards.h"
#include "common/framework/table_layout.h"
#include "games/cardtable/layout.h"

namespace tarrowyn::assets {
namespace {

// The sheet of backs and then the suits. The card tables have less room for them than poker has.
constexpr auto kSheets = cardtable::CardTableFiles({}, {}, {}).cardSheets;

constexpr RECT kCard = RectAt({}, kCardSize);
constexpr Vec kMiddle = kCard.Centre();
constexpr Point kRankPlace{2, 5};
constexpr Point kSmallPipPlace{2, 19};

// The middles of the pips, across and down.
constexpr int kLeft = 21;
constexpr int kCentre = 36;
constexpr int kRight = 51;
constexpr int kTop = 16;
constexpr int kUpper = 37;
constexpr int kWaist = 47;

// A rank shows twice its paired pips plus its single ones. The seven has two paired and three
// single: 2 * 2 + 3 = 7.
struct PipLayout {
    // These appear again, upside down, in the lower half.
    std::vector<Point> paired;
    // Drawn once, upright: the pips of the middle row, which a flip would double, and the seven's
    // odd pip above it.
    std::vector<Point> single;
};

PipLayout LayoutOf(int rank) {
    constexpr Point kTopLeft{kLeft, kTop};
    constexpr Point kTopRight{kRight, kTop};
    constexpr Point kHeart{kCentre, kWaist};
    constexpr Point kWaistLeft{kLeft, kWaist};
    constexpr Point kWaistRight{kRight, kWaist};
    // Integer division rounds down, so (16 + 47) / 2 puts this on row 31, and kHigh lands on row
    // 26.
    constexpr Point kBetween{kCentre, (kTop + kWaist) / 2};
    constexpr Point kUpperLeft{kLeft, kUpper};
    constexpr Point kUpperRight{kRight, kUpper};
    constexpr Point kHigh{kCentre, (kTop + kUpper) / 2};
    const std::array<PipLayout, 9> twoToTen{{
        {{{kCentre, kTop}}, {}},
        {{{kCentre, kTop}}, {kHeart}},
        {{kTopLeft, kTopRight}, {}},
        {{kTopLeft, kTopRight}, {kHeart}},
        {{kTopLeft, kTopRight}, {kWaistLeft, kWaistRight}},
        {{kTopLeft, kTopRight}, {kWaistLeft, kWaistRight, kBetween}},
        {{kTopLeft, kTopRight, kBetween}, {kWaistLeft, kWaistRight}},
        {{kTopLeft, kTopRight, kUpperLeft, kUpperRight}, {kHeart}},
        {{kTopLeft, kTopRight, kUpperLeft, kUpperRight, kHigh}, {}},
    }};
    // The two is entry 0 and the ten entry 8. Any rank outside 2 to 10 makes at() throw.
    return twoToTen.at(rank - 2);
}

Canvas BlankCard() {
    Canvas card(kCardSize);
    const Shape paper = RoundRect(kCard, 4.5);
    card.Fill(paper, kWhite);
    card.Fill(Border(paper), kBlack);
    return card;
}

// The mark goes onto an empty canvas of the card's size first. Giving that canvas two quarter
// turns then carries the copy to the opposite corner, upside down.
void PrintBothWays(Canvas& card, const Shape& mark, Pixel ink) {
    Canvas print(kCardSize);
    print.Fill(mark, ink);
    card.Draw(print);
    card.Draw(print.Turned(2));
}

void DrawPips(Canvas& card, int rank, Suit suit) {
    // Brings the middle of the pip's bounds to the origin, so that each place in the layout is
    // where the middle of a pip lands.
    const Shape pip = Pip(suit).Moved(Point{} - Pip(suit).Bounds().Centre());
    const PipLayout layout = LayoutOf(rank);
    // The paired pips share a canvas of their own, so one flip makes the whole lower half and
    // keeps each pip in its column.
    Canvas upper(kCardSize);
    for (const Point place : layout.paired) upper.Fill(pip.Moved(place), InkOf(suit));
    card.Draw(upper);
    card.Draw(upper.FlippedDown());
    for (const Point place : layout.single) card.Fill(pip.Moved(place), InkOf(suit));
}

void DrawAce(Canvas& card, Suit suit) {
    const Shape pip = PipOutline(suit).Scaled(1.8).Moved(kMiddle);
    card.Fill(pip, InkOf(suit));
    card.Fill(Border(pip.Grown(3)), kGold);
}

void DrawAceOfSpades(Canvas& card) {
    const Vec centre = kMiddle;
    const Shape spade = PipOutline(Suit::Spades).Scaled(2.7).Moved(centre);
    card.FillOutlined(spade, kBlack, kGold);
    // The inner gold line is cut off at row 65, so it stops short of the foot of the spade.
    card.Fill(Border(spade.Shrunk(3)) & RECT{0, 0, kCard.right, 65}, kGold);

    // The scroll starts half a pixel right of the centre line, so its mirror image starts half a
    // pixel left of it, one pixel apart.
    const Path scroll =
        Path("M 0 8 C 3 0 13 0 13 6 C 13 11 7 11 7 7").Moved(centre + Vec{0.5, 0.5});
    const Path bud = Symmetric(Path("M 0 -14 C 2 -9 5 -7 4 -3 Q 3 0 0 4")).Moved(centre);
    card.Fill(Stroke(scroll + scroll.Mirrored(centre.x)) | bud, kWhite);
    card.Fill(Ellipse(centre - Vec{0, 4}, {2, 3}), kRed);
}

Canvas CardFace(int rank, Suit suit) {
    Canvas card = BlankCard();
    PrintBothWays(card, RankLetter(rank).Moved(kRankPlace) | SmallPip(suit).Moved(kSmallPipPlace),
                  InkOf(suit));
    // The ace ranks below the jack, so this test takes just the courts. With the aces kept out as
    // well, DrawPips gets 2 to 10, the range that LayoutOf covers.
    if (rank >= kJack) {
        card.DrawCentred(CourtPanel(rank, suit), kCard.Centre());
    } else if (rank != kAce) {
        DrawPips(card, rank, suit);
    } else if (suit == Suit::Spades) {
        DrawAceOfSpades(card);
    } else {
        DrawAce(card, suit);
    }
    return card;
}

Canvas CardBack() {
    Canvas card = BlankCard();
    const Shape field = RoundRect(kCard.Inset(4), 2);
    card.Fill(field, kBlue);
    card.Fill(Border(kCard.Inset(6)), kGold);
    // The s lines leave the tile at the middle of each side, in columns 3 and 4 or rows 3 and 4,
    // so neighbouring tiles join into unbroken diagonals.
    const Canvas trellis = Stamp({
        "bbbssbbb",
        "bbsbbsbb",
        "bsbbbbsb",
        "sbbwwbbs",
        "sbbwwbbs",
        "bsbbbbsb",
        "bbsbbsbb",
        "bbbssbbb",
    });
    card.Fill(kCard.Inset(8), Tiled(trellis));

    const Shape lozenge = Symmetric(Path("M 0 -32 Q 8 -12 23 0 Q 8 12 0 32")).Moved(kMiddle);
    // Painted from the largest lozenge to the smallest, so each layer leaves a rim of the one
    // before it.
    card.Fill(lozenge.Grown(2), kBlue);
    card.Fill(lozenge, kGold);
    card.FillOutlined(lozenge.Shrunk(3), kRed, kDarkWood);
    card.Fill(Star(kMiddle, 4, 9, 5).Rotated(45, kMiddle), kOrange);
    card.Fill(Star({}, 4, 12, 3.6).Scaled(1, 1.4).Moved(kMiddle), kGold);
    card.FillOutlined(Circle(kMiddle, 2), kWhite, kBlue);
    return card;
}

Canvas Joker() {
    constexpr std::string_view kWord = "JOKER";
    constexpr int kLetterPitch = 10;
    Canvas card = BlankCard();
    for (int i = 0; i < std::ssize(kWord); ++i) {
        // The letters run down the left edge from row 5, ten rows apart, to row 45 for the R.
        // PrintBothWays repeats them upside down on the right.
        const Point place{7, kRankPlace.y + i * kLetterPitch};
        PrintBothWays(card, Text(kWord.substr(i, 1), kSansBold8, place, Align::Centre), kPurple);
    }
    card.FillOutlined(Circle(kMiddle, 22), kCream, kGold);
    card.DrawCentred(JesterHead({kRed, kPurple}), kCard.Centre() + Point{1, 0});
    PrintBothWays(card, Star({kCentre, 15}, 5, 7, 3), kGold);
    return card;
}

}  // namespace

// A code that is neither a playing card nor kJokerPicture gives the back, so an unknown code does
// not fail.
Canvas CardImage(int card) {
    if (IsPlayingCard(card)) return CardFace(RankOf(card), static_cast<Suit>(SuitOf(card)));
    return card == kJokerPicture ? Joker() : CardBack();
}

void MakeCards(Output& output) {
    SaveSheet(output, kSheets[0], {CardBack(), Joker(), FlyingCard()});
    // The suit number is also the sheet's index, since sheet 0 is taken above. kSheets therefore
    // needs an entry for each number up to kSuits.
    for (int suit = 1; suit <= kSuits; ++suit) {
        std::vector<Canvas> sheet;
        for (int rank = kAce; rank <= kKing; ++rank) sheet.push_back(CardImage(CardOf(rank, suit)));
        SaveSheet(output, kSheets[suit], sheet);
    }
}

}  // namespace tarrowyn::assets
