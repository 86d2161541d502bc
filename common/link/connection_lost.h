// What a station shows when its link breaks and its own player did not end it.
#pragma once

#include <string_view>

namespace tarrowyn::link {

// How long a station waits for another before it gives the link up: half an hour of ticks.
inline constexpr int kPatienceTicks = 32400;

inline constexpr std::string_view kConnectionLost = "Connection Lost!";
// The modem says it in its own words.
inline constexpr std::string_view kModemConnectionLost = "CONNECTION LOST!";

// Shows the words in the message area, and leaves them there long enough to be read.
void ShowConnectionLost(std::string_view words = kConnectionLost);

}  // namespace tarrowyn::link
