// The 64 places to bet: how they are numbered, what they are called, when they are open, and where
// the pointer finds them.
#pragma once

#include <array>
#include <string_view>

#include "platform/geometry.h"

namespace tarrowyn::craps {

// Linked games send region numbers and end the list with 66, which AwaitBets recognises because it
// is not below this count. The count must therefore not grow past 66 unless that mark changes too.
inline constexpr int kRegions = 64;
// Lies outside the table, so it has to be ruled out before a region is used as an index.
inline constexpr int kNoRegion = -1;

// The numbers that can be the point. Each has a column of seven regions, which come first.
inline constexpr std::array<int, 6> kBoxNumbers{4, 5, 6, 8, 9, 10};
// Two dice cannot total 0, so this never matches a roll, and IsBoxNumber rejects it.
inline constexpr int kNoPoint = 0;
inline constexpr int kSeven = 7;

// Each value is the bet's offset within its number's column, so the order here must match the rows
// of kCrapsLocs.
enum class NumberBet { Lay, DontCome, DontComeOdds, Come, ComeOdds, Buy, Place };
inline constexpr int kRegionsPerNumber = 7;

// The six columns of seven fill regions 0 to 41, so the rest start at 42. From here on each
// constant is the index of its row in kCrapsLocs.
inline constexpr int kDontCome = 42;
inline constexpr int kDontComeOddsSign = 43;  // only a sign: these odds lie on the numbers
inline constexpr int kCome = 44;
inline constexpr int kComeOddsSign = 45;  // likewise
inline constexpr int kField = 46;
inline constexpr int kDontPass = 47;
inline constexpr int kDontPassOdds = 48;
inline constexpr int kPass = 49;
inline constexpr int kPassOdds = 50;
// The hardways run 6, 10, 8, 4, so a total cannot be worked out from the region by counting;
// TotalNeeded maps them one by one.
inline constexpr int kHardSix = 51;
inline constexpr int kHardTen = 52;
inline constexpr int kHardEight = 53;
inline constexpr int kHardFour = 54;
inline constexpr int kAnySeven = 55;
inline constexpr int kHornHigh = 56;
inline constexpr int kHornTwo = 57;
inline constexpr int kHornTwelve = 58;
inline constexpr int kHornThree = 59;
inline constexpr int kHornEleven = 60;
inline constexpr int kHornBets = 61;
inline constexpr int kAnyCraps = 62;
inline constexpr int kAnyCrapsOr12 = 63;

// A bet on the whole horn is split over its 2, 3, 11 and 12.
inline constexpr int kHornNumbers = 4;

// Testing just the two ends relies on kBoxNumbers being in ascending order with 7 as its one gap.
constexpr bool IsBoxNumber(int sum) {
    return sum >= kBoxNumbers.front() && sum <= kBoxNumbers.back() && sum != kSeven;
}

// Numbers above 7 step back one to close the gap: 6 gives 2 and 8 gives 3. Pass box numbers only,
// since 7 would also give 3 and pass for 8.
constexpr int ColumnOf(int number) {
    return number - kBoxNumbers.front() - (number > kSeven ? 1 : 0);
}

// Come on 8 is 3 * 7 + 3 = 24, the row named "Come, 8".
constexpr int NumberRegion(int number, NumberBet bet) {
    return ColumnOf(number) * kRegionsPerNumber + static_cast<int>(bet);
}

// Only the upper end is tested, so kNoRegion passes as well; callers need a real region first.
constexpr bool IsNumberRegion(int region) {
    return region < kDontCome;
}

// These two take a number region apart.
constexpr int NumberOf(int region) {
    // Region 24 gives 24 / 7 = 3, the entry for 8. From region 42 on, the index runs past the list
    // and at() throws.
    return kBoxNumbers.at(region / kRegionsPerNumber);
}
// The remainder means something for number regions only: region 24 gives 3, Come, but kDontCome
// gives 0 and would look like a Lay bet.
constexpr NumberBet BetOf(int region) {
    return static_cast<NumberBet>(region % kRegionsPerNumber);
}

// The region test must come first, because BetOf gives some answer for the other regions too.
constexpr bool IsNumberBet(int region, NumberBet bet) {
    return IsNumberRegion(region) && BetOf(region) == bet;
}

// When a person may put chips on a region.
enum class Legal { Never, AnyRoll, ComeOutOnly, PointOnly };

// A region can be closed to a person and still hold chips: Come and Don't Come on a number are
// Never, yet MoveBet puts bets there after a roll.
struct CrapsLoc {
    std::string_view name;
    Legal legal = Legal::Never;
    RECT region;  // unlike other rectangles, it includes its right and bottom edges
};

// Rows are found by region number, so moving one means changing its constant as well, and for the
// first 42 the column arithmetic. A missing row at the end would still compile, as a nameless
// region with Legal::Never.
inline constexpr std::array<CrapsLoc, kRegions> kCrapsLocs{{
    {"Lay Bet, 4", Legal::AnyRoll, {214, 49, 259, 79}},
    {"Don't Come, 4", Legal::Never, {214, 80, 243, 97}},
    {"Don't Come Odds, 4", Legal::AnyRoll, {244, 80, 259, 105}},
    {"Come, 4", Legal::Never, {213, 98, 243, 122}},
    {"Come Odds, 4", Legal::AnyRoll, {244, 106, 259, 129}},
    {"Buy Bet, 4", Legal::AnyRoll, {245, 130, 259, 153}},
    {"Place Bet, 4", Legal::AnyRoll, {214, 124, 243, 146}},
    {"Lay Bet, 5", Legal::AnyRoll, {260, 49, 303, 79}},
    {"Don't Come, 5", Legal::Never, {260, 80, 287, 97}},
    {"Don't Come Odds, 5", Legal::AnyRoll, {288, 80, 303, 105}},
    {"Come, 5", Legal::Never, {259, 98, 287, 122}},
    {"Come Odds, 5", Legal::AnyRoll, {288, 106, 303, 129}},
    {"Buy Bet, 5", Legal::AnyRoll, {289, 130, 303, 153}},
    {"Place Bet, 5", Legal::AnyRoll, {260, 124, 287, 146}},
    {"Lay Bet, 6", Legal::AnyRoll, {304, 49, 347, 79}},
    {"Don't Come, 6", Legal::Never, {304, 80, 333, 97}},
    {"Don't Come Odds, 6", Legal::AnyRoll, {334, 80, 349, 105}},
    {"Come, 6", Legal::Never, {303, 98, 333, 122}},
    {"Come Odds, 6", Legal::AnyRoll, {334, 106, 349, 129}},
    {"Buy Bet, 6", Legal::AnyRoll, {334, 130, 349, 153}},
    {"Place Bet, 6", Legal::AnyRoll, {304, 124, 333, 146}},
    {"Lay Bet, 8", Legal::AnyRoll, {348, 49, 392, 79}},
    {"Don't Come, 8", Legal::Never, {350, 80, 377, 97}},
    {"Don't Come Odds, 8", Legal::AnyRoll, {378, 80, 393, 105}},
    {"Come, 8", Legal::Never, {349, 98, 377, 122}},
    {"Come Odds, 8", Legal::AnyRoll, {378, 106, 393, 129}},
    {"Buy Bet, 8", Legal::AnyRoll, {378, 130, 393, 153}},
    {"Place Bet, 8", Legal::AnyRoll, {350, 124, 377, 146}},
    {"Lay Bet, 9", Legal::AnyRoll, {393, 49, 436, 79}},
    {"Don't Come, 9", Legal::Never, {394, 80, 423, 97}},
    {"Don't Come Odds, 9", Legal::AnyRoll, {424, 80, 439, 105}},
    {"Come, 9", Legal::Never, {393, 98, 423, 122}},
    {"Come Odds, 9", Legal::AnyRoll, {424, 106, 439, 129}},
    {"Buy Bet, 9", Legal::AnyRoll, {424, 130, 439, 153}},
    {"Place Bet, 9", Legal::AnyRoll, {394, 124, 423, 146}},
    {"Lay Bet, 10", Legal::AnyRoll, {437, 49, 480, 79}},
    {"Don't Come, 10", Legal::Never, {440, 80, 469, 97}},
    {"Don't Come Odds, 10", Legal::AnyRoll, {470, 80, 485, 105}},
    {"Come, 10", Legal::Never, {439, 98, 469, 122}},
    {"Come Odds, 10", Legal::AnyRoll, {470, 106, 485, 129}},
    {"Buy Bet, 10", Legal::AnyRoll, {470, 130, 485, 153}},
    {"Place Bet, 10", Legal::AnyRoll, {440, 124, 469, 146}},
    {"Don't Come", Legal::PointOnly, {486, 81, 507, 141}},
    {"Don't Come Odds", Legal::Never, {508, 81, 525, 141}},
    {"Come", Legal::PointOnly, {258, 147, 521, 175}},
    {"Come Odds", Legal::Never, {258, 176, 524, 193}},
    {"Field Bet", Legal::AnyRoll, {257, 194, 561, 242}},
    {"Don't Pass", Legal::ComeOutOnly, {255, 244, 532, 266}},
    {"Don't Pass Odds", Legal::PointOnly, {255, 267, 532, 280}},
    {"Pass", Legal::ComeOutOnly, {255, 281, 532, 296}},
    {"Pass Odds", Legal::PointOnly, {255, 297, 532, 315}},
    {"Hardway, 3s", Legal::PointOnly, {67, 125, 132, 151}},
    {"Hardway, 5s", Legal::PointOnly, {137, 125, 203, 151}},
    {"Hardway, 4s", Legal::PointOnly, {64, 154, 130, 181}},
    {"Hardway, 2s", Legal::PointOnly, {135, 154, 202, 181}},
    {"Any Seven", Legal::AnyRoll, {60, 197, 200, 210}},
    {"Horn High Bet", Legal::AnyRoll, {58, 213, 199, 239}},
    {"Horn Bet, 2", Legal::AnyRoll, {55, 242, 108, 272}},
    {"Horn Bet, 12", Legal::AnyRoll, {142, 242, 197, 272}},
    {"Horn Bet, 3", Legal::AnyRoll, {51, 274, 107, 302}},
    {"Horn Bet, 11", Legal::AnyRoll, {141, 274, 196, 302}},
    {"Horn Bets", Legal::AnyRoll, {109, 260, 140, 288}},
    {"Any Craps", Legal::AnyRoll, {48, 305, 195, 325}},
    {"Any Craps Or 12", Legal::AnyRoll, {204, 148, 250, 337}},
}};

// The boxes above are tested against a point this far below the pointer.
inline constexpr int kTestPointDrop = 8;

// Where on the screen the pointer is within a region's box. Where boxes overlap, the lower region
// number wins.
constexpr RECT ScreenBox(int region) {
    const RECT box = kCrapsLocs.at(region).region;
    // Adding 1 turns the inclusive edges into the exclusive ones of other rectangles, and the move
    // up makes up for the test point lying below the pointer. Lay Bet, 4 goes from 214, 49, 259,
    // 79 to 214, 41, 260, 72.
    return RECT{box.left, box.top, box.right + 1, box.bottom + 1}.MovedBy({0, -kTestPointDrop});
}

}  // namespace tarrowyn::craps
