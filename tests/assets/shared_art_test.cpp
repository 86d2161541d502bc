// What the games rely on in the cards, chips and fonts, as their own routines draw them.

#include <gtest/gtest.h>

#include "assets/kit/canvas.h"
#include "assets/table/chips.h"
#include "common/display/cards.h"
#include "common/display/screen.h"
#include "common/display/table_sprites.h"
#include "common/display/text.h"
#include "common/framework/money.h"
#include "common/framework/table_layout.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::assets {
namespace {

// The columns of a card that stay in sight when the next one overlaps it.
constexpr int kCardStrip = 12;

SpriteSheet Shipped(const std::string& name) {
    return test::ReadRealFile(test::BuildPath("share/tarrowyn/spr/" + name + ".img")).value();
}

// The pixels that `draw` sets in the area. Two backgrounds tell them from those that it leaves.
Canvas Drawn(RECT area, const std::function<void()>& draw) {
    Canvas drawn(area.Extent());
    for (const Color background : {kBlack, kWhite}) {
        FillRect(area, background);
        draw();
        // On black, a black pixel of the drawing is missed and then found on white, and the
        // reverse. Fill must therefore leave a pixel alone where it is given kClear, or the second
        // pass would erase what the first one found.
        drawn.Fill(drawn.Area(), [&](Point p) {
            const Pixel color = getapixel(p + area.TopLeft());
            return color == background ? kClear : color;
        });
    }
    return drawn;
}

RECT Extent(const Shape& shape) {
    return shape.Trimmed().Bounds();
}

bool Within(const Canvas& drawn, RECT limit) {
    // An empty drawing fails, as it would otherwise lie within any limit.
    return Extent(drawn.Silhouette()) != RECT{} && Extent(drawn.Silhouette() - limit) == RECT{};
}

// The felt has another colour on some tables.
bool UsesFelt(const Canvas& drawn) {
    return Extent(drawn.Where(kFelt) | drawn.Where(kFeltShade)) != RECT{};
}

// The separate patches of a colour. Those that touch at a corner are one.
int Patches(Canvas canvas, Pixel color) {
    int patches = 0;
    ForEachPoint(canvas.Area(), [&](Point start) {
        if (canvas.At(start) == color) ++patches;
        // A flood fill with a stack. Points of another colour are dropped when popped, so a start
        // that is not of the colour ends at once.
        for (std::vector<Point> open{start}; !open.empty();) {
            const Point p = open.back();
            open.pop_back();
            if (canvas.At(p) != color) continue;
            // Cleared before its neighbours are added, so that no pixel is spread from twice and
            // the loop ends. This uses up the canvas, hence the copy.
            canvas.Set(p, kClear);
            ForEachPoint(RectAt(p, {1, 1}).Inset(-1), [&](Point next) { open.push_back(next); });
        }
    });
    return patches;
}

// Loads the shipped sheets into the buffers that the games' own drawing routines read, and sets
// the table mode that they draw in.
class SharedArt : public testing::Test {
protected:
    SharedArt() {
        Set640x480Mode();
        // The suits stand at their own numbers, 1 to 4, which makes the odd ones red.
        cardbuf = {Shipped("misccard"), Shipped("diamond"), Shipped("club"),
                   Shipped("heart"),    Shipped("spade"),   Shipped("bjmisc")};
        chipbuf = Shipped("chips");
        for (int font = 0; font < kFonts; ++font)
            fontbuf[font] = Shipped("gxfont" + std::to_string(font));
        GetFontWidths();
    }

    static Canvas Card(int code) {
        // The area is larger than a card, so that pixels drawn past its right or lower edge are
        // seen too.
        return Drawn({0, 0, 120, 120}, [code] { DrawCard({}, code); });
    }
};

TEST_F(SharedArt, CardsFillTheirPlaceAndCanBeMarked) {
    for (int code = kNoCard; code <= kLastJoker; ++code) {
        const Canvas card = Card(code);
        EXPECT_EQ(Extent(card.Silhouette()), RectAt({}, kCardSize)) << code;
        EXPECT_EQ(Extent(card.Where(kMarkedCard)), RECT{}) << code;
        EXPECT_FALSE(UsesFelt(card)) << code;
    }
}

TEST_F(SharedArt, EachCardIsKnownByTheStripThatShowsOfIt) {
    std::vector<Canvas> strips;
    for (int code = kNoCard; code <= kCardsInDeck; ++code) {
        const Canvas strip = Card(code).Cropped({0, 0, kCardStrip, kCardSize.height / 3});
        EXPECT_EQ(std::ranges::count(strips, strip), 0) << code;
        strips.push_back(strip);
        if (code == kNoCard) continue;
        // Nothing runs on under the next card.
        EXPECT_EQ(strip.Cropped({kCardStrip - 1, 1, kCardStrip, 30}), Canvas({1, 29}, kWhite))
            << code;
    }
}

TEST_F(SharedArt, PipsCanBeCounted) {
    // Leaves out the strip at the left and nearly as much at the right, so that marks there are
    // not counted as pips.
    const RECT field{kCardStrip, 2, kCardSize.width - kCardStrip + 1, kCardSize.height - 2};
    for (int suit = 1; suit <= kSuits; ++suit) {
        for (int rank = 2; rank < kJack; ++rank) {
            const Pixel ink = suit % 2 == 1 ? kRed : kBlack;
            // Pips that touch, even at a corner, merge: two touching on a seven would give 6.
            EXPECT_EQ(Patches(Card(CardOf(rank, suit)).Cropped(field), ink), rank)
                << "suit " << suit;
        }
    }
}

TEST_F(SharedArt, MovingCardsStayWithinWhatIsRestored) {
    EXPECT_TRUE(Within(Card(kFlyingCard), RectAt({}, kFlyingCardSize)));
    for (int frame = 0; frame < std::ssize(shoeAnims); ++frame) {
        const Point place = shoeAnims[frame] + Point{0, kShoeArea.top};
        // The frame was drawn at the origin, so the area is shifted by minus the frame's place
        // instead of moving the drawing.
        EXPECT_TRUE(Within(Card(kFirstShoeFrame + frame), kShoeArea.MovedBy(Point{} - place)))
            << frame;
    }
}

TEST_F(SharedArt, TheEmptyTrayHidesEveryLevel) {
    const Canvas empty = Card(kEmptyDiscardTray);
    for (int level = 1; level <= kDiscardTrayLevels; ++level) {
        Canvas tray = Card(kEmptyDiscardTray + level);
        EXPECT_NE(tray, Card(kEmptyDiscardTray + level - 1));
        // Equality afterwards means that the empty tray covers each pixel of the fuller one, so
        // drawing it alone is enough to clear the tray.
        tray.Draw(empty);
        EXPECT_EQ(tray, empty) << level;
    }
}

TEST_F(SharedArt, AChipUnderAnotherShowsItsColour) {
    const RECT room{0, 0, kChipStackSize.width, kChipStackSize.height - kBottomChipRow};
    for (int chip = 0; chip <= kDenominations; ++chip) {
        Canvas edge = Drawn({0, 0, 60, 60}, [chip] { DrawChip({}, chip); });
        EXPECT_TRUE(Within(edge, room)) << chip;
        EXPECT_FALSE(UsesFelt(edge)) << chip;
        // Takes away what a chip lying kChipThickness higher would cover, leaving the visible rim.
        edge.Erase(edge.Silhouette().Moved({0, -kChipThickness}));
        EXPECT_GT(Extent(edge.Where(ColorsOfChip(chip).body)).Width(), room.Width() / 2) << chip;
    }
}

TEST_F(SharedArt, TextStaysInItsLine) {
    constexpr RECT kHelpLine{0, 20, 40, 30};
    constexpr int kPromptRow = 3;
    const auto glyph = [](char code, Font font, int top) {
        return Drawn({0, 0, 60, 60}, [=] { DisplayMessage({&code, 1}, {0, top}, kRed, font); });
    };
    for (char code = '!'; code <= '~'; ++code) {
        // The backquote has no width, as is checked below, so Within is not asked of it.
        if (code == '`') continue;
        EXPECT_TRUE(Within(glyph(code, Font::Small, kHelpLine.top), kHelpLine)) << code;
        EXPECT_TRUE(Within(glyph(code, Font::Prompt, kPromptRow), RectAt({}, msgTextArea.Extent())))
            << code;
    }
    EXPECT_EQ(StringWidth("\r\n`", Font::Small), 0);
    EXPECT_LE(StringWidth("999999999", Font::Figures), bankTextArea.Width());
}

TEST_F(SharedArt, BannersTakeTheirColourInsideADarkOutline) {
    for (const std::string_view code : {"#", "$", "%", "&", "'"}) {
        const Canvas banner =
            Drawn({0, 0, 160, 40}, [code] { DisplayMessage(code, {}, kPurple, Font::Banner); });
        const Shape word = banner.Where(kPurple);
        EXPECT_GT(Extent(word).Width(), 30) << code;
        // Growing the word by one pixel and taking the word away leaves a ring, which must be
        // black throughout.
        EXPECT_EQ(Extent(word.Grown(1) - word - banner.Where(kBlack)), RECT{}) << code;
    }
}

}  // namespace
}  // namespace tarrowyn::assets
