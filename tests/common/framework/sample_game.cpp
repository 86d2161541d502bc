/*
 * Defines the game that the framework runs under test: Blackjack files and one betting region,
 * with hooks that lead to the test's own samplePlay and count how often the options are opened.
 */
#include "tests/common/framework/sample_game.h"

#include "common/framework/player_record.h"

namespace tarrowyn {
namespace {

constexpr std::size_t kAmpleRoom = 100000;
// The sample's only region, tied to the first bet stack.
constexpr std::array<BETREGION, 1> kRegions{{{test::kSampleBettingArea, 0, kFirstBetStack}}};

}  // namespace

const GameId gGame = GameId::Blackjack;
const GameModule gameModule{.files = {.cardSheets = {{{"spr\\misccard.img", kAmpleRoom}}},
                                      .chipSheet = kChipSheet,
                                      .tablePicture = {"pic\\bj.pcx", kAmpleRoom},
                                      .buttonSheet = {"spr\\bjbtns.img", kAmpleRoom}},
                            .GameOfChance = [] { test::samplePlay(); },
                            .HandleOptionButton = [](int /*who*/) { ++test::sampleOptionsOpened; },
                            .BettingRegion = kRegions};

}  // namespace tarrowyn
