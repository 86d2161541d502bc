// The pictures of the high scores and of the four tournaments' standings.

#include <algorithm>
#include <string>

#include "assets/dialogs/dialogs.h"
#include "assets/dialogs/props.h"
#include "assets/dialogs/salon.h"
#include "assets/dialogs/style.h"
#include "common/framework/tournament_rules.h"
#include "common/screens/score_layout.h"
#include "common/screens/tour_layout.h"
#include "frontend/game_list.h"

namespace tarrowyn::assets::dialogs {
namespace {

constexpr int kRowHeight = 10;
constexpr int kLabelGap = 6;
constexpr std::string_view kFadedGamesNote = "Faded games are not played at this casino";

// A label counts as not played here unless stated otherwise, and is then drawn faded.
struct GameLabel {
    std::string text;
    bool playedHere = false;
};

// Player files also count the games of other programs.
GameLabel LabelOf(int game) {
    // The casino's own list goes first, so a game found there gets its title and full colour even
    // if the switch below names it too.
    for (const casino::GameEntry& entry : casino::kGames) {
        if (GameNumber(entry.id) == game) return {std::string(entry.title), true};
    }
    switch (static_cast<GameId>(game)) {
        case GameId::VideoPoker: return {"Video Poker"};
        case GameId::JokersWild: return {"Jokers Wild"};
        case GameId::DeucesWild: return {"Deuces Wild"};
        case GameId::CommunityPoker: return {"Hold'em"};
        case GameId::Roulette: return {"Roulette"};
        case GameId::PaiGow: return {"Pai Gow"};
        case GameId::RedDog: return {"Red Dog"};
        // Any number not named above is taken for a slot machine and counted from one:
        // kFirstSlotMachine + 2 becomes "Machine 3".
        default: return {"Machine " + std::to_string(game - kFirstSlotMachine + 1)};
    }
}

void DrawFieldLabel(Painting& picture, std::string_view label, Point field, Rgb color = kIvory) {
    // `field` is where the value starts, not the label. With a field at x = 100 the label ends at
    // 94, and as wells begin 3 pixels before their field, a gap of 3 remains between the two.
    DrawLabel(picture, Text(label, kSans8, field - Point{kLabelGap, 0}, Align::Right), color);
}

void DrawGameLabel(Painting& picture, const GameLabel& label, Point field) {
    DrawFieldLabel(picture, label.text, field, label.playedHere ? kIvory : kFadedText);
}

// Baize over the whole screen, down to a wooden ledge for the buttons.
Painting ScoreBoard(std::string_view footnote) {
    Painting board(kDialogScreen);
    board.Fill(board.Area(), Mahogany());
    // The panel reaches 2 pixels past the top and the sides, so just 3 of its 5 pixels of frame
    // show there. It ends at row 181, and the wood painted before it stays visible below as the
    // ledge.
    DrawPanel(board, {-2, -2, 322, 181}, 5);
    DrawFootnote(board, footnote, {0, 166, 320, 175});
    return board;
}

Painting HighScorePicture() {
    Painting picture = ScoreBoard(kFadedGamesNote);
    DrawFieldLabel(picture, "Player", kScoreNameAt, kPaleGold);
    DrawTrophy(picture, {{27, 64}, 1});
    DrawGilt(picture, Lettering("High", {kSerifItalicFace, 14}, {82, 31}));
    DrawGilt(picture, Lettering("Scores", {kSerifItalicFace, 14}, {84, 51}));

    // The well is measured from the first and last field, with 3 pixels to spare at the left and
    // top and one row below, so it follows when the layout moves.
    DrawWell(picture,
             RECT{kScoreBankAt.x - 3, kScoreBankAt.y - 3, 310, kScoreHighestBankAt.y + 11});
    DrawFieldLabel(picture, "Bank", kScoreBankAt);
    DrawFieldLabel(picture, "Starting bank", kScoreStartBankAt);
    DrawFieldLabel(picture, "Gain", kScoreGainAt);
    DrawFieldLabel(picture, "Gain in %", kScorePercentAt);
    DrawFieldLabel(picture, "Highest bank", kScoreHighestBankAt);

    DrawRule(picture, 8, 312, 70);
    DrawTitle(picture, "Lifetime Winnings", {0, 74, 320, 87});
    // The first row must be the top left one, because both wells take their upper edge from it.
    const Point left = kWinningsRows.front().at;
    DrawWell(picture, RECT{left.x - 3, left.y - 3, left.x + 67, kScoreTotalAt.y});
    // The right well goes one row further down than the left, to take in the total under its
    // column.
    DrawWell(picture, RECT{kScoreTotalAt.x - 3, left.y - 3, 310, kScoreTotalAt.y + 11});
    for (const WinningsRow& row : kWinningsRows) {
        // One row stands for all slot machines together. Looking up its first game would print the
        // name of that single machine.
        const bool slots = row.firstGame == kFirstSlotMachine;
        DrawGameLabel(picture, slots ? GameLabel{"Slots", true} : LabelOf(row.firstGame), row.at);
    }
    DrawFieldLabel(picture, "Total", kScoreTotalAt, kPaleGold);
    return picture;
}

void DrawOrnaments(Painting& picture) {
    // Two cards, 16 degrees apart around -8, stand at -16 and 0, so the king is upright in front
    // of the leaning ace.
    DrawFan(picture, {{50, 122}, 1.6, -8}, {{"A", Suit::Spades}, {"K", Suit::Hearts}}, 16);
    // Again the stacks go from back to front, by the height of their base.
    DrawChipStack(picture, {272, 130}, 12, 12, 0x2848B8);
    DrawChipStack(picture, {292, 142}, 12, 7, kCrimson);
    DrawChipStack(picture, {262, 147}, 12, 4, 0x202028);
}

Painting StandingsPictureOf(Tournament kind) {
    constexpr int kCountWidth = 62;
    // The blackjack tournament gets a note of its own, and the others explain the faded labels
    // that LabelOf can lead to.
    Painting picture =
        ScoreBoard(kind == Tournament::Blackjack ? "A round of any game counts" : kFadedGamesNote);
    const std::string_view title =
        kind == Tournament::Grand ? "Grand Tarrowyn Tournament" : TournamentTitle(kind);
    DrawGilt(picture, Lettering(title, {kSerifItalicFace, 13}, {160, 15}));
    DrawTrophy(picture, {{38, 62}, 0.85});
    DrawTrophy(picture, {{290, 62}, 0.85});
    // Both wells end at the same column, whatever the fields' own positions, so that their right
    // edges line up.
    for (const Point at : {kStandingsNameAt, kStandingsBankAt}) {
        DrawWell(picture, RECT{at.x - 3, at.y - 2, 262, at.y + kRowHeight});
    }
    DrawFieldLabel(picture, "Player", kStandingsNameAt, kPaleGold);
    DrawFieldLabel(picture, "Bank", kStandingsBankAt, kPaleGold);

    const std::vector<TourLeg> legs = LegsOf(kind);
    // The boxes of all rows are joined before anything is filled. Drawn one by one, they would
    // darken twice wherever they overlap, and each would show edges of its own inside the block.
    Shape wells;
    for (const TourLeg& leg : legs) {
        const Point at = StandingsRowAt(kind, leg.counter);
        wells = wells | RECT{at.x - 3, at.y - 3, at.x + kCountWidth, at.y + kRowHeight + 1};
        DrawGameLabel(picture, LabelOf(leg.game), at);
    }
    DrawWell(picture, wells);
    // Fifteen machines leave no room for ornament.
    if (kind != Tournament::Slots) DrawOrnaments(picture);
    // The heading sits on the highest row, wherever the tournament's layout puts it. Its area is
    // 12 pixels high, so DrawTitle uses the smaller font.
    const int top = wells.Bounds().top;
    DrawRule(picture, 60, 260, 58);
    DrawTitle(picture, "Rounds Played", {0, top - 14, 320, top - 2});
    return picture;
}

}  // namespace

void MakeScorePictures(Output& output) {
    SavePicture(output, kHighScorePicture, HighScorePicture());
    // Each tournament has a file of its own. All are saved with the default palette, as is the
    // picture of the high scores.
    for (const Tournament kind :
         {Tournament::Grand, Tournament::Slots, Tournament::VideoPoker, Tournament::Blackjack}) {
        SavePicture(output, StandingsPicture(kind), StandingsPictureOf(kind));
    }
}

}  // namespace tarrowyn::assets::dialogs
