// The smallest game that the framework can run: blackjack's sheets, one place to bet, no rules.
#pragma once

#include <functional>

#include "common/framework/game_contract.h"
#include "platform/run_state.h"

namespace tarrowyn::test {

inline constexpr RECT kSampleBettingArea{300, 100, 400, 200};

// What the sample game's GameOfChance does.
inline std::function<void()> samplePlay;
inline int sampleOptionsOpened = 0;
inline const platform::RunState sampleGameAtStart(samplePlay, sampleOptionsOpened);

}  // namespace tarrowyn::test
