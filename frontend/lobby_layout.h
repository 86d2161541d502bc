// The lobby: where its controls are, and their images.
#pragma once

#include <string_view>
#include <vector>

#include "common/display/button.h"
#include "common/display/colors.h"
#include "common/framework/player_record.h"
#include "frontend/game_list.h"

namespace tarrowyn::casino {

inline constexpr std::string_view kLobbyPicture = "pic\\lobby.pcx";
inline constexpr std::string_view kLobbySheet = "spr\\lobby.img";

inline constexpr Color kLobbyCream = 3;
inline constexpr Color kLobbyGold = 5;

inline constexpr int kGameCount = kGames.size();
inline constexpr int kTournamentCount = kTournaments.size();
inline constexpr int kTableGames = 6;

// Each seat has a button for each of these.
enum class Occupant { Person, Computer, Nobody };
inline constexpr int kOccupants = 3;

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
inline constexpr int kNoImage = -kChoiceImages;

// A game's tile is part of the picture. Its images are frames: table games', then slot machines'.
inline constexpr int kFirstFrameImage = 0;
inline constexpr int kFirstOccupantImage = kFirstFrameImage + 2 * kChoiceImages;
inline constexpr int kFirstTournamentImage = kFirstOccupantImage + kOccupants * kChoiceImages;
inline constexpr int kQuitImage = kFirstTournamentImage + kTournamentCount * kChoiceImages;
inline constexpr int kNoticeButtonImage = kQuitImage + 2;
inline constexpr int kNoticeImage = kNoticeButtonImage + 2;
inline constexpr int kFirstSignImage = kNoticeImage + 1;
// What a seat shows, in the order: nobody, a person, the roster.
inline constexpr int kNobodyImage = kFirstSignImage + kLightsSteps;
inline constexpr int kPersonImage = kNobodyImage + 1;
inline constexpr int kFirstCharacterImage = kPersonImage + 1;

inline constexpr RECT kSignArea{47, 1, 273, 35};
inline constexpr RECT kHintArea{0, 129, 320, 140};
inline constexpr RECT kQuitArea{279, 184, 317, 198};
inline constexpr RECT kNoticeArea{40, 46, 280, 116};
inline constexpr Button kNoticeButton{{130, 90, 190, 107}, kNoticeButtonImage};

constexpr RECT GameArea(int game) {
    if (game < kTableGames) return RectAt({2 + 53 * game, 37}, {51, 45});
    return RectAt({2 + 79 * (game - kTableGames), 84}, {78, 41});
}

constexpr RECT SeatArea(int seat) {
    return RectAt({GameArea(kTableGames + seat).left, 141}, {78, 41});
}

// Within a seat's area.
inline constexpr RECT kSeatNameArea{2, 2, 76, 12};
inline constexpr RECT kSeatPortraitArea{2, 13, 25, 39};
inline constexpr RECT kSeatDetailArea{26, 14, 77, 24};

constexpr RECT OccupantArea(int seat, int occupant) {
    return RectAt(SeatArea(seat).TopLeft() + Point{26 + 17 * occupant, 26}, {16, 13});
}

constexpr RECT TournamentArea(int kind) {
    constexpr std::array kEdges{62, 94, 128, 160, 218, 266};
    return {kEdges.at(kind), 184, kEdges.at(kind + 1) - 1, 198};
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
    for (int seat = 0; seat < kSeats; ++seat) buttons.push_back({SeatArea(seat), kNoImage});
    for (int kind = 0; kind < kTournamentCount; ++kind) {
        buttons.push_back({TournamentArea(kind), kFirstTournamentImage + kind * kChoiceImages});
    }
    buttons.push_back({kQuitArea, kQuitImage});
    return buttons;
}

}  // namespace tarrowyn::casino
