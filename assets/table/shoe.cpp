/*
 * Draws the dealing shoe and the discard tray, both as they stand on the table and as the frames
 * that animate them. Parts of the shoe are laid out upright, with the mouth at the origin, and
 * OnShoe turns and places them. Table and frames share these parts and the same small card, so a
 * frame laid over the table lines up with what is there. MakeShoeSheets writes the shoe's frames
 * and then the tray's levels into one sheet, and saves it for both games.
 */
#include "assets/table/shoe.h"

#include <array>

#include "assets/kit/save.h"
#include "assets/table/furniture.h"
#include "common/display/cards.h"
#include "common/framework/table_layout.h"
#include "games/cardtable/layout.h"

namespace tarrowyn::assets {
namespace {

// The shoe is drawn upright around the card in its mouth, which leaves downwards, and then turned.
constexpr Vec kMouth{558, 57};
constexpr double kShoeAngle = 45;
// Half the card's size, measured from its centre: the card is 28 by 38.
constexpr Vec kCardCorner{14, 19};
// How far the card has come in each frame. The last is where its flight starts.
constexpr std::array<double, shoeAnims.size()> kTravel{5, 13, 25, 39, 53, 65};

constexpr Size kTraySize{58, 66};
constexpr Vec kTrayFloor{29, 39};
constexpr int kRowsPerLevel = 2;

// The turn comes first, about the origin, and then the move. Positive y, out of the mouth, ends up
// pointing down and to the left on the screen.
Path OnShoe(const Path& upright) {
    return upright.Rotated(kShoeAngle).Moved(kMouth);
}

void DrawSmallCard(Canvas& canvas, Vec centre, double angle, double scale = 1) {
    const auto place = [&](const Path& path) { return path.Rotated(angle).Moved(centre); };
    const auto inset = [&](double margin, double radius) {
        // The scale applies to the card's outline alone. The margins and the diamonds keep their
        // size, so the lines stay as thin on a larger card.
        const Vec corner = kCardCorner * scale - Vec{margin, margin};
        return place(Box(corner * -1, corner, radius));
    };
    const Shape card = inset(0, 3);
    canvas.Fill(card, kWhite);
    canvas.Fill(Border(card), kBlack);
    canvas.Fill(inset(3, 0), kBlue);
    canvas.Fill(Border(inset(5, 0)), kGold);
    canvas.Fill(place(Path("M 0 -9 L 5.5 0 L 0 9 L -5.5 0 Z")), kGold);
    canvas.Fill(place(Path("M 0 -5 L 3 0 L 0 5 L -3 0 Z")), kRed);
}

// The brass plate that holds the cards back, with a notch for the dealer's finger.
Shape FacePlate() {
    // Half an outline, mirrored about the shoe's axis. The notch is open from y = -13 outwards,
    // and the card shows through it.
    return OnShoe(Symmetric(Path("M 0 -22 L 18 -22 L 18 8 L 12 8 L 12 -1 C 12 -9 6 -13 0 -13")));
}

void DrawFacePlate(Canvas& canvas) {
    const Shape plate = FacePlate();
    canvas.FillOutlined(plate, kGold, kBlack);
    canvas.Bevel(plate, kCream, kOrange);
}

// From the back: a black hollow, a grey wedge, and the pack with a red card near its end.
void DrawPack(Canvas& table) {
    constexpr int kPackEnd = -42;
    table.Fill(OnShoe(Box({-15.5, -51}, {15.5, 0})), kBlack);
    // At this angle, the cards' edges are the screen's diagonals.
    table.Fill(OnShoe(Box({-14, kPackEnd}, {14, 0})),
               [](Point p) { return (p.x - p.y) % 3 == 0 ? kSlate : kWhite; });
    table.Fill(OnShoe(Box({-14, kPackEnd + 4}, {14, kPackEnd + 6})), kRed);
    const Shape wedge = OnShoe(Box({-13, -49}, {13, kPackEnd - 1}, 1));
    table.Fill(wedge, kSlate);
    table.Bevel(wedge, kSilver, kSlate);
}

Canvas ShoeFrame(std::size_t frame) {
    Canvas screen({kShoeArea.right, kShoeArea.bottom});
    // Polar measures from the x axis with 90 pointing down, so this is the direction that OnShoe
    // gives to positive y.
    DrawSmallCard(screen, kMouth + Polar(kTravel[frame], 90 + kShoeAngle), kShoeAngle);
    // The plate already on the table must stay in front of the card, so its shape and the pixel of
    // outline around it are cut out of the frame.
    screen.Erase(FacePlate().Grown(1));
    // The layout fixes the frame's top left corner, with x on the screen but y counted from the
    // top of the shoe's area. Just the right and bottom edges are trimmed to the card, since
    // trimming the others would shift the picture.
    const Point origin{shoeAnims[frame].x, kShoeArea.top + shoeAnims[frame].y};
    const RECT card = screen.Silhouette().Trimmed().Bounds();
    return screen.Cropped({origin.x, origin.y, card.right, card.bottom});
}

// Every level covers the same pixels, because each is drawn straight over the last.
Canvas DiscardTray(int level) {
    Canvas tray(kTraySize);
    const Shape frame = RoundRect(tray.Area(), 5);
    tray.Fill(frame, kBlack);
    tray.Fill(frame.Shrunk(1), kWood);
    tray.Bevel(frame.Shrunk(1), kOrange, kDarkWood);
    const Shape well = RoundRect(tray.Area().Inset(6), 2);
    tray.FillOutlined(well, kFeltShade, kGold);
    tray.Fill(well.LitEdge(2), kBlack);
    if (level == 0) {
        tray.Fill(Border(Path("M 0 -12 L 8 0 L 0 12 L -8 0 Z").Moved(Middle(tray.Area()))), kFelt);
    }
    for (int layer = 0; layer < level; ++layer) {
        // Each card lies two rows above the last: at level 3 their centres are at rows 37, 35 and
        // 33.
        DrawSmallCard(tray, kTrayFloor - Vec{0, 2 + layer * kRowsPerLevel}, 0, 1.15);
    }
    return tray;
}

}  // namespace

void DrawShoe(Canvas& table) {
    const Shape body = OnShoe(Box({-21, -56}, {21, 21}, 4));
    // Copies of the body two and four rows lower give the shoe its height. They are outlined
    // together with the body, so no line divides them.
    const Shape side = body.Moved({0, 2}) | body.Moved({0, 4});
    CastShadow(table, side);
    table.FillOutlined(side | body, kDarkWood, kBlack);
    table.Fill(body, kWood);
    table.Bevel(body, kOrange, kWood);
    table.Fill(OnShoe(Box({-16, 0}, {16, 21})), kDarkWood);
    DrawPack(table);
    // The card at rest, before any travel. The plate follows because it has to overlap the card.
    DrawSmallCard(table, kMouth, kShoeAngle);
    DrawFacePlate(table);
}

void DrawDiscardTray(Canvas& table) {
    // The same picture as level 0 of the sheet, so going back to an empty tray matches the table.
    // The shadow belongs to the table alone.
    const Canvas tray = DiscardTray(0);
    CastShadow(table, tray.Silhouette().Moved(kDiscardTray), {2, 2});
    table.Draw(tray, kDiscardTray);
}

// Turned like the card in the shoe, so the flight carries on from the last frame without a jump.
Canvas FlyingCard() {
    Canvas card(kFlyingCardSize);
    DrawSmallCard(card, Middle(card.Area()), kShoeAngle);
    return card;
}

void MakeShoeSheets(Output& output) {
    std::vector<Canvas> sheet;
    for (std::size_t frame = 0; frame < shoeAnims.size(); ++frame)
        sheet.push_back(ShoeFrame(frame));
    // Level n is image shoeAnims.size() + n, and there is one picture more than
    // kDiscardTrayLevels, for the empty tray.
    for (int level = 0; level <= kDiscardTrayLevels; ++level) sheet.push_back(DiscardTray(level));
    for (const std::string_view path : {"spr\\bjmisc.img", "spr\\bcmisc.img"}) {
        SaveSheet(output, cardtable::CardTableFiles(path, {}, {}).cardSheets.back(), sheet);
    }
}

}  // namespace tarrowyn::assets
