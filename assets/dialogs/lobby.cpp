// The lobby's picture and sheet.

#include "assets/dialogs/dialogs.h"
#include "assets/dialogs/game_tiles.h"
#include "assets/dialogs/portraits.h"
#include "assets/dialogs/props.h"
#include "assets/dialogs/salon.h"
#include "assets/dialogs/style.h"
#include "common/framework/roster.h"
#include "frontend/lobby_layout.h"

namespace tarrowyn::assets {
namespace {

using namespace casino;
using namespace dialogs;

// The border that a tile leaves free for its frame. AddFrames fills it with two rings of one pixel
// each, so the two have to change together.
constexpr int kFrameWidth = 2;
constexpr int kNamePlateHeight = 11;

// Paints the scene, the name plate and the shadow, but no frame: that comes from the sheet, as it
// changes with the tile's state. The scene gets what the frame and the plate leave over. A tile of
// 51 by 47 would leave 47 by 32.
void DrawTile(Painting& picture, int game) {
    const RECT inside = GameArea(game).Inset(kFrameWidth);
    const RECT plate{inside.left, inside.bottom - kNamePlateHeight, inside.right, inside.bottom};
    CastShadow(picture, GameArea(game), 2);
    picture.Draw(GameScene(kGames.at(game).id, {inside.Width(), plate.top - inside.top}),
                 inside.TopLeft());
    // The plate covers all of this but the top row, which stays as a dark line between the scene
    // and the name.
    picture.Fill(plate.MovedBy({0, -1}), kInk);
    picture.Fill(plate, TopToBottom(plate, {0xFFF8E0, 0xE8D4A0}));
    // The table games come first in the list, so a lower index means a table. The slot machines'
    // titles are spaced one pixel wider.
    const Typeface typeface{.name = kSans6.name, .tracking = game < kTableGames ? 0 : 1};
    picture.Fill(TextIn(kGames.at(game).title, typeface,
                        {plate.left, plate.top + 1, plate.right, plate.bottom}),
                 kInk);
}

Painting LobbyPicture() {
    Painting picture = SalonWall();
    picture.Fill(RECT{0, kSignArea.bottom + 1, kDialogScreen.width, kHintArea.top}, 0x140C10);
    DrawSign(picture, kSignArea, "Casino Tarrowyn");
    for (int game = 0; game < kGameCount; ++game) DrawTile(picture, game);

    const RECT counter{0, kHintArea.top - 2, kDialogScreen.width, kDialogScreen.height};
    picture.Fill(counter, Mahogany());
    // The strip reaches two pixels above and below the hint, and the counter shows below it.
    const RECT strip{0, counter.top, counter.right, kHintArea.bottom + 2};
    picture.Fill(strip, TopToBottom(strip, {0x100804, 0x28140C}));
    // The rectangle is one pixel too wide on each side. Its upright edges fall outside the
    // picture, and only the brass lines at the top and bottom are seen.
    picture.Fill(Border(RECT{-1, strip.top, strip.right + 1, strip.bottom}), Brass(strip));
    for (int seat = 0; seat < kSeats; ++seat) {
        const RECT area = SeatArea(seat);
        picture.Fill(area, Brass(area));
        picture.Fill(area.Inset(1), Baize(area));
        // Darkens the top eleven rows inside the brass edge.
        picture.Fill(RECT{area.left + 1, area.top + 1, area.right - 1, area.top + 12}, Shade(0.55));
    }
    // The label fills the space between the picture's left edge and the first tournament button,
    // so it follows when that button moves.
    const RECT first = TournamentArea(0);
    DrawLabel(picture, TextIn("Tournament", kSans8, {0, first.top, first.left, first.bottom}),
              kPaleGold);
    return picture;
}

// Adds one frame per state: image 0 is dark with brass inside, kLitImage has a white inner ring,
// and the rest a crimson one. Only the two rings are painted, to match kFrameWidth.
void AddFrames(std::vector<Painting>& sheet, Size size) {
    const RECT area = RectAt({}, size);
    const Shape outer = Border(area);
    const Shape inner = Border(area.Inset(1));
    for (int image = 0; image < kChoiceImages; ++image) {
        // The reference holds only until the sheet grows again, so each frame is finished before
        // the next is added.
        Painting& frame = sheet.emplace_back(size);
        frame.Fill(outer, image == 0 ? kInk : kPaleGold);
        frame.Fill(inner,
                   image == 0 ? Brass(area) : Brush(image == kLitImage ? 0xFFFFFF : kCrimson));
    }
}

// The two walnut faces from AddButton are followed by a brass one, so a choice takes three images
// in the sheet.
void AddChoice(std::vector<Painting>& sheet, Size size, const Shape& mark) {
    AddButton(sheet, size, mark, Finish::Walnut);
    sheet.push_back(ButtonFace(size, mark, Finish::Brass, false));
}

// In the order of Occupant.
void AddOccupantChoices(std::vector<Painting>& sheet) {
    const Size size = OccupantArea(0, 0).Extent();
    const Shape person = Stencil(
        {"...##...", "..####..", "..####..", "...##...", ".######.", "########", "########"});
    const Shape computer = Stencil(
        {"########", "#......#", "#......#", "#......#", "########", "...##...", ".######."});
    const Shape cross = Stencil(
        {"........", ".##..##.", "..####..", "...##...", "..####..", ".##..##.", "........"});
    // The marks are 8 by 7 pixels, and the move sets them 4 from the left and 3 from the top.
    for (const Shape& mark : {person, computer, cross}) AddChoice(sheet, size, mark.Moved({4, 3}));
}

// The portrait and detail areas are measured from the seat's own corner, not the screen's. One
// image can therefore serve at any seat, provided all seats are the size of the first.
Painting SeatImage(const Painting& portrait, std::string_view detail) {
    Painting seat(SeatArea(0).Extent());
    seat.Draw(portrait, kSeatPortraitArea.TopLeft());
    seat.Fill(TextIn(detail, kSans6, kSeatDetailArea), kIvory);
    return seat;
}

// Images are found by their place in the sheet, so the order here has to agree with the code that
// shows them. A new image in the middle shifts all those after it.
std::vector<Painting> LobbySheet() {
    std::vector<Painting> sheet;
    AddFrames(sheet, GameArea(0).Extent());
    // The first slot machine follows the last table game. Its tile has a size of its own and so
    // needs its own set of frames.
    AddFrames(sheet, GameArea(kTableGames).Extent());
    AddOccupantChoices(sheet);
    for (int kind = 0; kind < kTournamentCount; ++kind) {
        const Size size = TournamentArea(kind).Extent();
        AddChoice(sheet, size, TextIn(kTournaments.at(kind).label, kSans6, RectAt({}, size)));
    }
    AddButton(sheet, kQuitArea.Extent(), "Quit", Finish::Ruby);
    AddButton(sheet, kNoticeButton.area.Extent(), "OK");
    Painting& notice = sheet.emplace_back(kNoticeArea.Extent());
    DrawPanel(notice, notice.Area());
    for (int step = 0; step < kLightsSteps; ++step) {
        sheet.push_back(SignLamps(kSignArea.Extent(), step));
    }
    for (const std::string_view role : {"Person", "Computer", "Click to fill"}) {
        Painting& word = sheet.emplace_back(kSeatRoleArea.Extent());
        word.Fill(TextIn(role, kSans6, word.Area()), kFadedText);
    }
    // The empty chair and the person come before the characters, who follow in roster order. The
    // character at index 0 is thus two images after the empty chair.
    sheet.push_back(SeatImage(EmptyChairPortrait(), ""));
    sheet.push_back(SeatImage(PersonPortrait(), ""));
    for (int index = 0; index < std::ssize(kRoster); ++index) {
        sheet.push_back(SeatImage(CharacterPortrait(index), kRoster.at(index).temper));
    }
    return sheet;
}

}  // namespace

void MakeLobby(Output& output) {
    const Painting picture = LobbyPicture();
    const std::vector<Painting> sheet = LobbySheet();
    // The palette has to take in the picture too, so it is added to a copy. The sheet itself must
    // not gain an image.
    std::vector<Painting> everything = sheet;
    everything.push_back(picture);
    // One palette is chosen for the picture and the sheet together, because the images are shown
    // on top of the picture. The cream and gold entries are given fixed colours, so that code can
    // refer to them by index.
    const RgbPalette palette =
        ChoosePalette(everything, {{kLobbyCream, kIvory}, {kLobbyGold, kPaleGold}});
    SavePicture(output, kLobbyPicture, picture, palette);
    SaveImages(output, kLobbySheet, sheet, palette);
}

}  // namespace tarrowyn::assets
