// What the message panel says at a poker table.
#pragma once

#include <string_view>

namespace tarrowyn::poker {

// How long a message stays before the game goes on, in ticks.
inline constexpr int kReadingPause = 18;
inline constexpr int kBriefPause = 5;

// These take the player's name, and some an amount.
inline constexpr std::string_view kWillBet = "%s will bet $%s.";
inline constexpr std::string_view kWillCall = "%s will call.";
inline constexpr std::string_view kWillRaise = "%s will raise $%s.";
inline constexpr std::string_view kWillFold = "%s will fold.";
inline constexpr std::string_view kWillCheck = "%s will check.";
inline constexpr std::string_view kTakes = "%s takes %s.";
// A fold at another station is told without the full stop.
inline constexpr std::string_view kFoldedElsewhere = "%s will fold";

inline constexpr std::string_view kAntePlease = "Ante, please.";
inline constexpr std::string_view kWhatToDo = "What do you wish to do?";
inline constexpr std::string_view kMaximumExceeded = "Maximum bet exceeded!";
inline constexpr std::string_view kMinimumNotReached = "Minimum bet not yet reached!";
inline constexpr std::string_view kNoMoreRaises = "No more raises.\n";
inline constexpr std::string_view kCannotRaise = "You can not raise.";
inline constexpr std::string_view kCannotBet = "You can not bet.";
inline constexpr std::string_view kSelectDiscards = "Select your discards.";
inline constexpr std::string_view kMustHaveAce = "Must have ACE in hand!";
inline constexpr std::string_view kMustDropTwo = "Select exactly two cards.";

// One glyph of the banner font.
inline constexpr std::string_view kWinnerBanner = "%";

}  // namespace tarrowyn::poker
