// The betting layout. Every box comes from the game's own regions, and every price from its
// payouts.

#include <string>

#include "assets/craps/art.h"
#include "assets/kit/text.h"
#include "assets/table/furniture.h"
#include "games/craps/payouts.h"

namespace tarrowyn::assets {
namespace {

using namespace craps;

constexpr Pixel kLine = kCream;

// A box shares its right and bottom lines with its neighbours there.
RECT Ruled(int region) {
    const RECT box = PrintedBox(region);
    // The right and bottom edges are exclusive. A box from 10 to 30 is ruled to 31, which puts its
    // last line on pixel 30, where the next box begins, so the two lines fall together instead of
    // side by side.
    return {box.left, box.top, box.right + 1, box.bottom + 1};
}

void DrawBox(Canvas& table, const Shape& box, Pixel ground, Pixel line = kLine) {
    table.Fill(box, ground);
    table.Fill(Border(box), line);
}

// The point gives the middle of the text across, but its top edge down.
void Label(Canvas& table, std::string_view text, const Typeface& font, Point top, Pixel color) {
    PrintOnFelt(table, Text(text, font, top, Align::Centre), color);
}

void LabelAt(Canvas& table, std::string_view text, const Typeface& font, Point centre,
             Pixel color) {
    // Raises the text by half the height of a capital, so that capitals and figures sit in the
    // middle; a letter's tail is not counted.
    Label(table, text, font, centre - Point{0, CapitalHeight(font) / 2}, color);
}

// Reading upwards.
void SideLabel(Canvas& table, std::string_view text, const Typeface& font, Point centre,
               Pixel color) {
    // The strip is cut to the ink of the word, so what gets centred is the letters themselves and
    // not the empty space a font keeps around them.
    const Shape word = Text(text, font, {}).Trimmed();
    Canvas strip(word.Bounds().Extent());
    strip.Fill(word.Moved(Point{} - word.Bounds().TopLeft()), color);
    table.DrawCentred(strip.Turned(3), centre);
}

// The cast gives "30 to 1" rather than a row of decimals, but it drops any fraction, so this suits
// only bets that pay whole multiples. The sum matters only where the price depends on the roll, as
// on the field.
std::string Price(int region, int sum = 0) {
    return std::to_string(static_cast<int>(PayoutFactor(region, sum, kNoPoint))) + " to 1";
}

void PrintNumberColumn(Canvas& table, int number) {
    const auto box = [number](NumberBet bet) { return Ruled(NumberRegion(number, bet)); };
    const RECT lay = box(NumberBet::Lay);
    const RECT dontCome = box(NumberBet::DontCome);
    const RECT place = box(NumberBet::Place);
    RECT come = box(NumberBet::Come);
    // Ends the come box on the top line of the place box. The big number is centred in what
    // remains, and would otherwise be centred on the full height of the region.
    come.bottom = place.top + 1;

    // Rounds the top corners only. The tab reaches 12 pixels below the lay box and its corners
    // have a radius of 10, so the lower curves begin 2 pixels beneath the box and are cut away.
    const RECT tab{lay.left, lay.top, lay.right, lay.bottom + 12};
    DrawBox(table, Shape(RoundRect(tab, 10)) & lay, kFeltShade);
    Label(table, "lay", kSansBold8, {lay.Centre().x, lay.top + 4}, kCream);
    Label(table, std::to_string(number), kSerifBold8, {lay.Centre().x, lay.top + 15}, kGold);

    DrawBox(table, dontCome, kFeltShade);
    Label(table, "don't", kSans6, {dontCome.Centre().x, dontCome.top + 3}, kCream);
    Label(table, "come", kSans6, {dontCome.Centre().x, dontCome.top + 10}, kCream);
    DrawBox(table, come, kFelt);
    LabelAt(table, std::to_string(number), kSerifBold18, come.Centre(), kGold);
    DrawBox(table, place, kFelt);
    LabelAt(table, "place", kSans8, place.Centre(), kWhite);

    const auto sideBox = [&](NumberBet bet, std::string_view text, Pixel ground, Pixel ink) {
        RECT area = box(bet);
        // Starts on the right-hand line of the don't come box, so the two share that line and no
        // felt shows between them.
        area.left = dontCome.right - 1;
        DrawBox(table, area, ground);
        SideLabel(table, text, kSans6, area.Centre(), ink);
    };
    sideBox(NumberBet::DontComeOdds, "odds", kFeltShade, kCream);
    sideBox(NumberBet::ComeOdds, "odds", kFelt, kGold);
    sideBox(NumberBet::Buy, "buy", kDarkRed, kWhite);
}

void PrintDontComeBar(Canvas& table) {
    const RECT bar = Ruled(kDontCome);
    const RECT sign = Ruled(kDontComeOddsSign);
    // This sign is lettering alone, with no box around it.
    SideLabel(table, "odds on left", kSans6, sign.Centre(), kSilver);
    DrawBox(table, bar, kFeltShade);
    // In two lines, so that the puck has the top of the bar to itself.
    SideLabel(table, "don't", kSansBold8, bar.Centre() - Point{5, 0}, kWhite);
    SideLabel(table, "come", kSansBold8, bar.Centre() + Point{5, 0}, kWhite);
}

void PrintCome(Canvas& table) {
    const RECT come = Ruled(kCome);
    DrawBox(table, RoundRect(come, 6), kDarkRed);
    LabelAt(table, "COME", {kSerifBold14.name, 0, 10}, come.Centre(), kGold);
    LabelAt(table, "Come odds go beside the number above", kSans8,
            PrintedBox(kComeOddsSign).Centre(), kSilver);
}

void PrintField(Canvas& table) {
    const RECT field = Ruled(kField);
    const int middle = field.Centre().x;
    DrawBox(table, RoundRect(field, 8), kFelt);
    Label(table, "FIELD", {kSerifBold14.name, 0, 6}, {middle, field.bottom - 21}, kWhite);

    std::string evenMoney;
    // One split of each sum is enough, as a field bet goes by the total. Halving keeps both dice
    // between 1 and 6: 2 gives 1 and 1, 7 gives 3 and 4, 12 gives 6 and 6.
    for (int sum = 2; sum <= 2 * kDieFaces; ++sum) {
        if (Decide(kField, {sum / 2, sum - sum / 2}, kNoPoint) != Outcome::Wins) continue;
        // Sums that pay even money are gathered into one row of figures, parted by dots, which is
        // printed after the loop.
        if (PayoutFactor(kField, sum, kNoPoint) == 1) {
            evenMoney += (evenMoney.empty() ? "" : " \xB7 ") + std::to_string(sum);
            continue;
        }
        // A sum with a better price gets a ring of its own, on the left while no even-money sum
        // has come up and on the right after that. There is room for one ring on each side; a
        // second would land on top of the first.
        const Point ring{middle + (evenMoney.empty() ? -96 : 96), field.top + 19};
        DrawBox(table, Circle(ring, 15), kDarkRed, kGold);
        LabelAt(table, std::to_string(sum), kSerifBold14, ring, kGold);
        Label(table, Price(kField, sum), kSans8, {ring.x, field.bottom - 13}, kCream);
    }
    Label(table, evenMoney, kSerifBold14, {middle, field.top + 7}, kGold);
}

// A line bet and the strip for its odds behind it.
void PrintLine(Canvas& table, int flat, int odds, Pixel ground) {
    const RECT line = Ruled(flat);
    const RECT behind = Ruled(odds);
    // One box takes in both the bet and its odds, so the rounded corners are at its outer ends and
    // none fall between the two.
    const Shape both = RoundRect({line.left, line.top, line.right, behind.bottom}, 6);
    DrawBox(table, both, ground);
    // A dashed line marks where the odds begin: two pixels on and two off, kept clear of the
    // border at both ends.
    table.Fill(RECT{line.left + 2, behind.top, line.right - 2, behind.top + 1},
               [](Point p) { return p.x % 4 < 2 ? kLine : kClear; });
}

void PrintLines(Canvas& table) {
    PrintLine(table, kDontPass, kDontPassOdds, kFeltShade);
    LabelAt(table, "DON'T PASS", {kSerifBold11.name, 0, 2}, Ruled(kDontPass).Centre(), kWhite);
    LabelAt(table, "don't pass odds", {kSans8.name, 0, 1}, PrintedBox(kDontPassOdds).Centre(),
            kCream);
    PrintLine(table, kPass, kPassOdds, kDarkRed);
    LabelAt(table, "PASS LINE", {kSerifBold11.name, 0, 6}, Ruled(kPass).Centre(), kGold);
    LabelAt(table, "pass odds", {kSans8.name, 0, 1}, PrintedBox(kPassOdds).Centre(), kCream);
}

// Splits the total as evenly as it can: 8 becomes 4 and 4, as a hard way needs, and 11 becomes 5
// and 6. `top` is the middle of the pair, with a gap of two pixels between the dice.
void DrawPair(Canvas& table, int total, Point top, Pixel body, Pixel pips) {
    constexpr int kSize = 12;
    table.Draw(FlatDie(total / 2, kSize, body, pips), top - Point{kSize + 1, 0});
    table.Draw(FlatDie(total - total / 2, kSize, body, pips), top + Point{1, 0});
}

void PrintDiceBet(Canvas& table, int region, Pixel body, Pixel pips) {
    const RECT box = PrintedBox(region);
    DrawBox(table, RoundRect(box, 4), kFelt);
    // The dice take 12 rows from here and the price starts 14 down, which leaves two rows between
    // them and puts the whole roughly in the middle of the box.
    const Point top{box.Centre().x, box.Centre().y - 11};
    DrawPair(table, TotalNeeded(region), top, body, pips);
    Label(table, Price(region), kSans8, top + Point{0, 14}, kGold);
}

void PrintStrip(Canvas& table, int region, const std::string& name) {
    const RECT box = PrintedBox(region);
    DrawBox(table, RoundRect(box, 4), kDarkRed);
    LabelAt(table, name + "  " + Price(region), kSans8, box.Centre(), kWhite);
}

void PrintHorn(Canvas& table) {
    // The single numbers look like the other dice bets, but with red dice where the hard ways have
    // white ones.
    for (const int region : {kHornTwo, kHornTwelve, kHornThree, kHornEleven}) {
        PrintDiceBet(table, region, kRed, kWhite);
    }
    const RECT high = PrintedBox(kHornHigh);
    DrawBox(table, RoundRect(high, 4), kFelt);
    Label(table, "HORN HIGH", kSerifBold8, {high.Centre().x, high.top + 4}, kWhite);
    Label(table, Price(kHornHigh), kSans8, {high.Centre().x, high.top + 15}, kGold);

    const RECT horn = PrintedBox(kHornBets);
    // The gold line sets this box apart from the other horn boxes, which have the usual cream one.
    DrawBox(table, RoundRect(horn, 4), kDarkRed, kGold);
    Label(table, "HORN", kSansBold6, {horn.Centre().x, horn.top + 7}, kWhite);
    Label(table, Price(kHornBets), kSans6, {horn.Centre().x, horn.top + 17}, kGold);
}

void PrintPropositions(Canvas& table) {
    const RECT hardSix = PrintedBox(kHardSix);
    const RECT anySeven = PrintedBox(kAnySeven);
    const Typeface heading{kSerifBold8.name, 0, 1};
    // Centred just past the right edge of the first box, so the heading is not confined to the
    // width of that box.
    Label(table, "HARD WAYS", heading, {hardSix.right + 2, hardSix.top - 12}, kCream);
    // The hard ways must keep consecutive region numbers, from the six to the four, with no other
    // bet among them.
    for (int region = kHardSix; region <= kHardFour; ++region) {
        PrintDiceBet(table, region, kWhite, kBlack);
    }
    Label(table, "ONE ROLL BETS", heading, {anySeven.Centre().x, anySeven.top - 11}, kCream);
    PrintStrip(table, kAnySeven, "Seven");
    PrintHorn(table);
    PrintStrip(table, kAnyCraps, "Any Craps");
}

void PrintCrapsStrip(Canvas& table) {
    constexpr int kPairPitch = 18;
    const RECT box = PrintedBox(kAnyCrapsOr12);
    DrawBox(table, RoundRect(box, 8), kFeltShade);
    const int middle = box.Centre().x;
    Label(table, "Any", kSerifBold9, {middle, box.top + 8}, kWhite);
    Label(table, "Craps", kSerifBold9, {middle, box.top + 21}, kWhite);
    Label(table, "or 12", kSerifBold9, {middle, box.top + 35}, kWhite);
    Point top{middle, box.top + 52};
    // Drawn as 1-1, 1-2 and 6-6. The pairs are 18 pixels apart, so after the third `top` stands
    // 106 below the top of the box, and the price goes 4 further down.
    for (const int total : {2, 3, 12}) {
        DrawPair(table, total, top, kRed, kWhite);
        top.y += kPairPitch;
    }
    Label(table, Price(kAnyCrapsOr12), kSansBold8, top + Point{0, 4}, kGold);
}

}  // namespace

// Takes every position from the game's regions, so the print moves along when they do. Boxes are
// opaque, and where two overlap the later one wins, which matters before changing the order of
// these calls.
void PrintLayout(Canvas& table) {
    for (const int number : kBoxNumbers) PrintNumberColumn(table, number);
    PrintDontComeBar(table);
    PrintCome(table);
    PrintField(table);
    PrintLines(table);
    PrintPropositions(table);
    PrintCrapsStrip(table);
    // The hint stands below the pass odds, outside the boxes, and is centred on the pass line.
    Label(table, "Left click picks up chips  \xB7  Right click bets them", kSans8,
          {PrintedBox(kPass).Centre().x, PrintedBox(kPassOdds).bottom + 15}, kCream);
}

}  // namespace tarrowyn::assets
