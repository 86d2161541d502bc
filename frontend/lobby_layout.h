// The lobby: where its controls are, and their images.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/display/button.h"
#include "common/display/colors.h"
#include "common/framework/current_game.h"
#include "frontend/game_list.h"
#include "platform/video.h"

namespace tarrowyn::casino {

inline constexpr std::string_view kLobbyPicture = "pic\\lobby.pcx";
inline constexpr std::string_view kLobbySheet = "spr\\lobby.img";

inline constexpr Color kLobbyCream = 3;
inline constexpr Color kLobbyGold = 5;

inline constexpr int kGameCount = kGames.size();
inline constexpr int kTournamentCount = kTournaments.size();
inline constexpr int kTableGames = 6;

// A seat has a button for each of these, which it shows while the pointer is on it.
enum class Occupant { Person, Computer, Nobody };
inline constexpr int kOccupants = 3;

inline Occupant OccupantOf(const SeatChoice& choice) {
    if (choice.IsEmpty()) return Occupant::Nobody;
    return choice.IsPerson() ? Occupant::Person : Occupant::Computer;
}

// The buttons, by index.
inline constexpr int kFirstGameButton = 0;
inline constexpr int kFirstSeatButton = kFirstGameButton + kGameCount;
// The rest of a seat stands for the button that would change who is there.
inline constexpr int kFirstWholeSeatButton = kFirstSeatButton + kSeats * kOccupants;
inline constexpr int kFirstTournamentButton = kFirstWholeSeatButton + kSeats;
inline constexpr int kQuitButton = kFirstTournamentButton + kTournamentCount;

// The sheet. A choice has three images: up, pressed, and lit while it is the one in force.
inline constexpr int kChoiceImages = 3;
inline constexpr int kLitImage = 2;
inline constexpr int kLightsSteps = 3;

// A game's tile is part of the picture. Its images are frames: table games', then slot machines'.
inline constexpr int kFirstFrameImage = 0;
inline constexpr int kFirstOccupantImage = kFirstFrameImage + 2 * kChoiceImages;
inline constexpr int kFirstTournamentImage = kFirstOccupantImage + kOccupants * kChoiceImages;
inline constexpr int kQuitImage = kFirstTournamentImage + kTournamentCount * kChoiceImages;
inline constexpr int kNoticeButtonImage = kQuitImage + 2;
inline constexpr int kNoticeImage = kNoticeButtonImage + 2;
inline constexpr int kFirstSignImage = kNoticeImage + 1;
// The word that takes the place of a seat's buttons, in the order of Occupant.
inline constexpr int kFirstRoleImage = kFirstSignImage + kLightsSteps;
// What a seat shows, in the order: nobody, a person, the roster.
inline constexpr int kNobodyImage = kFirstRoleImage + kOccupants;
inline constexpr int kPersonImage = kNobodyImage + 1;
inline constexpr int kFirstCharacterImage = kPersonImage + 1;

inline constexpr RECT kSignArea{47, 1, 273, 35};
inline constexpr RECT kHintArea{0, 128, 320, 138};
inline constexpr RECT kQuitArea{281, 184, 319, 198};
inline constexpr RECT kNoticeArea{40, 42, 280, 112};
inline constexpr Button kNoticeButton{{130, 85, 190, 102}, kNoticeButtonImage};

// One of `count` equal places that are spread over the screen's width.
constexpr RECT PlaceInRow(int index, int count, int top, Size size) {
    constexpr int kMargin = 1;
    const int travel = platform::kDialogScreen.width - 2 * kMargin - size.width;
    return RectAt({kMargin + (travel * index + (count - 1) / 2) / (count - 1), top}, size);
}

constexpr RECT GameArea(int game) {
    if (game < kTableGames) return PlaceInRow(game, kTableGames, 37, {51, 45});
    return PlaceInRow(game - kTableGames, kGameCount - kTableGames, 83, {78, 42});
}

constexpr RECT SeatArea(int seat) {
    return PlaceInRow(seat, kSeats, 141, {78, 41});
}

// Within a seat's area.
inline constexpr RECT kSeatNameArea{2, 2, 76, 12};
inline constexpr RECT kSeatPortraitArea{2, 13, 25, 39};
inline constexpr RECT kSeatDetailArea{26, 15, 76, 25};
inline constexpr RECT kSeatRoleArea{26, 26, 76, 39};

constexpr RECT OccupantArea(int seat, int occupant) {
    return RectAt(SeatArea(seat).TopLeft() + kSeatRoleArea.TopLeft() + Point{17 * occupant, 0},
                  {16, kSeatRoleArea.Height()});
}

constexpr RECT TournamentArea(int kind) {
    constexpr std::array kEdges{63, 96, 131, 164, 223, 272};
    return {kEdges.at(kind), 184, kEdges.at(kind + 1) - 2, 198};
}

inline std::vector<Button> LobbyButtons() {
    std::vector<Button> buttons;
    for (int game = 0; game < kGameCount; ++game) {
        buttons.push_back(
            {GameArea(game), kFirstFrameImage + (game < kTableGames ? 0 : kChoiceImages)});
    }
    for (int seat = 0; seat < kSeats; ++seat) {
        for (int occupant = 0; occupant < kOccupants; ++occupant) {
            buttons.push_back(
                {OccupantArea(seat, occupant), kFirstOccupantImage + occupant * kChoiceImages});
        }
    }
    for (int seat = 0; seat < kSeats; ++seat) buttons.push_back({SeatArea(seat)});
    for (int kind = 0; kind < kTournamentCount; ++kind) {
        buttons.push_back({TournamentArea(kind), kFirstTournamentImage + kind * kChoiceImages});
    }
    buttons.push_back({kQuitArea, kQuitImage});
    return buttons;
}

}  // namespace tarrowyn::casino
