// The four machines.
#pragma once

#include "games/slots/machine.h"

namespace tarrowyn::slots {

namespace df {
// clang-format off
inline constexpr std::array<Strip, 3> kStrips{{
    {4,0,4,4,1,4,2,4,1,4,3,2,4,0,4,4,4,1,4,4,0,4,4,2,3,4,1,4,4,2,4,4},
    {4,3,4,1,4,4,4,0,4,2,4,4,1,4,3,4,4,2,4,4,3,4,4,2,4,3,4,4,2,4,3,4},
    {4,1,3,0,4,3,1,4,3,4,3,4,0,4,3,3,4,2,4,3,2,4,4,1,4,3,1,4,4,3,4,3},
}};
// clang-format on
inline constexpr std::array<PayRow, 7> kPays{{
    {{0, 0, 0}, {1000, 1600, 2500}},
    {{0, 1, 0}, {100, 200, 300}},
    {{1, 1, 1}, {50, 100, 150}},
    {{2, 2, 2}, {20, 40, 80}},
    {{3, 3, 3}, {10, 20, 40}},
    {{3, 3, kAny}, {2, 4, 6}},
    {{3, kAny, kAny}, {1, 2, 3}},
}};
// Each inner set is one side, in the order in which the coins light the lamps: middle, top,
// bottom. It has to agree with kPayLineRows, where the same number picks the pay line.
inline constexpr std::array<CoinLights, 2> kLights{{
    {{{58, 277, 124, 292}, {54, 215, 134, 232}, {52, 335, 133, 352}}},
    {{{472, 277, 539, 292}, {462, 215, 543, 232}, {465, 335, 544, 352}}},
}};
}  // namespace df

// numpics has to be above the highest number on the strips, here 4, because only that many symbols
// are decoded for the reels to copy. The pot replaces the top row's 2500, so it takes three coins;
// with one or two, that row pays its plain 1000 or 1600.
inline constexpr Machine kWyrnsHoard{
    .game = GameId::SlotDF,
    .name = "Wyrn's Hoard",
    .screenPicture = "pic\\df.pcx",
    .cabinetPicture = "pic\\df.scn",
    .symbolSheet = "spr\\df_obj.img",
    .numpics = 5,
    .ReelLUT = df::kStrips,
    .payoffFacts = df::kPays,
    .firstReel = {176, 194},
    .coinLights = df::kLights,
    .unlitColor = 1,
    .progressive = true,
};

namespace fb {
// clang-format off
inline constexpr std::array<Strip, 3> kStrips{{
    {0,4,3,4,3,4,1,4,3,3,2,3,4,1,3,4,3,4,1,3,4,4,3,2,3,0,4,3,4,1,4,4},
    {4,3,4,1,4,3,4,4,0,4,2,4,3,4,2,4,3,4,1,3,4,4,3,2,3,0,4,3,4,1,4,4},
    {4,3,4,1,4,2,4,4,1,4,4,0,4,2,4,4,4,0,4,2,4,1,4,4,3,4,2,4,1,4,4,4},
}};
// clang-format on
inline constexpr std::array<PayRow, 7> kPays{{
    {{0, 0, 0}, {1000, 2000, 4000}},
    {{1, 1, 1}, {100, 200, 300}},
    {{2, 2, 2}, {50, 100, 150}},
    {{0, 1, 2}, {20, 40, 60}},
    {{3, 3, 3}, {10, 20, 30}},
    {{kAny, 3, 3}, {3, 6, 9}},
    {{kAny, kAny, 3}, {1, 2, 3}},
}};
// Both sides share their rows, and the right set lies 404 columns further on. The windows start at
// row 195, so the middle symbol begins at 255 and the first lamp, from 275, stands beside it.
inline constexpr std::array<CoinLights, 2> kLights{{
    {{{49, 275, 141, 298}, {49, 216, 141, 239}, {49, 332, 141, 355}}},
    {{{453, 275, 545, 298}, {453, 216, 545, 239}, {453, 332, 545, 355}}},
}};
}  // namespace fb

// The order of the pay rows matters. A line of 3, 3, 3 also fits the two rows below its own, but
// the search ends at the first match, so one coin wins 10 and not 3 or 1.
inline constexpr Machine kFathomBelle{
    .game = GameId::SlotFB,
    .name = "Fathom Belle",
    .screenPicture = "pic\\fb.pcx",
    .cabinetPicture = "pic\\fb.scn",
    .symbolSheet = "spr\\fb_obj.img",
    .numpics = 5,
    .ReelLUT = fb::kStrips,
    .payoffFacts = fb::kPays,
    .firstReel = {176, 195},
    .coinLights = fb::kLights,
    .unlitColor = 2,
};

namespace bu {
// clang-format off
inline constexpr std::array<Strip, 3> kStrips{{
    {3,2,4,5,1,3,0,3,2,5,4,3,1,5,2,3,1,3,2,5,2,0,5,3,5,4,1,3,2,0,5,2},
    {1,3,5,2,0,5,3,2,3,1,5,2,3,0,5,1,3,5,4,5,2,3,5,1,2,3,5,0,1,3,5,3},
    {3,5,1,5,2,0,1,5,4,2,5,5,3,4,5,2,5,5,2,5,5,1,5,4,5,5,3,0,4,2,1,5},
}};
// clang-format on
inline constexpr std::array<PayRow, 11> kPays{{
    {{0, 0, 0}, {900, 1800, 3000}},
    {{1, 1, 1}, {90, 180, 270}},
    {{2, 2, 2}, {50, 100, 150}},
    {{3, 3, 3}, {30, 60, 90}},
    {{4, 4, 4}, {6, 12, 18}},
    {{2, 2, kAny}, {3, 6, 9}},
    {{kAny, 2, 2}, {3, 6, 9}},
    {{2, kAny, 2}, {3, 6, 9}},
    {{4, kAny, kAny}, {1, 2, 3}},
    {{kAny, 4, kAny}, {1, 2, 3}},
    {{kAny, kAny, 4}, {1, 2, 3}},
}};
// The right lamps are 96 columns wide and the left ones 95, so one side is not just the other
// moved across.
inline constexpr std::array<CoinLights, 2> kLights{{
    {{{49, 275, 144, 294}, {49, 216, 144, 235}, {49, 333, 144, 355}}},
    {{{449, 275, 545, 294}, {449, 216, 545, 235}, {449, 333, 545, 355}}},
}};
}  // namespace bu

// A line wins one row at most. 2, 4, 2 fits the row for a 2 at both ends and the later one for a 4
// in the middle, so one coin wins 3, not 3 + 1.
inline constexpr Machine kBumbleOrchard{
    .game = GameId::SlotBU,
    .name = "Bumble Orchard",
    .screenPicture = "pic\\bu.pcx",
    .cabinetPicture = "pic\\bu.scn",
    .symbolSheet = "spr\\bu_obj.img",
    .numpics = 6,
    .ReelLUT = bu::kStrips,
    .payoffFacts = bu::kPays,
    .firstReel = {176, 194},
    .coinLights = bu::kLights,
    .unlitColor = 1,
    .looseCashOutButton = true,
};

namespace fj {
// clang-format off
inline constexpr std::array<Strip, 4> kStrips{{
    {3,3,2,0,4,3,2,4,1,3,4,2,0,3,4,1,2,3,1,3,4,2,4,3,0,4,2,3,2,1,3,3},
    {1,4,3,3,2,4,3,0,2,4,3,1,4,3,4,2,2,2,3,4,0,3,4,2,3,1,3,1,0,3,3,2},
    {3,4,0,1,4,3,2,2,4,3,0,4,2,3,1,3,0,3,2,3,3,2,4,1,3,2,4,2,3,4,1,3},
    {4,3,1,3,0,4,2,1,4,4,2,2,3,4,2,0,2,2,3,4,0,3,4,2,3,1,3,1,0,3,3,2},
}};
// clang-format on
inline constexpr std::array<PayRow, 7> kPays{{
    {{0, 0, 0, 0}, {1000, 2000, 4000}},
    {{1, 1, 1, 1}, {100, 200, 300}},
    {{2, 2, 2, 2}, {50, 100, 150}},
    {{3, 3, 3, 3}, {25, 50, 75}},
    {{kAny, 2, 2, kAny}, {10, 20, 30}},
    {{3, kAny, kAny, 3}, {5, 10, 15}},
    {{3, kAny, kAny, kAny}, {1, 2, 3}},
}};
// There is one set only, on the right: the four windows run from column 96 to 424, and the lamps
// begin at 453.
inline constexpr std::array<CoinLights, 1> kLights{{
    {{{453, 270, 555, 300}, {453, 212, 555, 241}, {453, 330, 555, 355}}},
}};
}  // namespace fj

// Four strips make ReelCount 4, so a pay row here needs all four symbols. One left out would
// become 0, which is a real symbol and not kAny.
inline constexpr Machine kFarJourney{
    .game = GameId::SlotFJ,
    .name = "Far Journey",
    .screenPicture = "pic\\fj.pcx",
    .cabinetPicture = "pic\\fj.scn",
    .symbolSheet = "spr\\fj_obj.img",
    .numpics = 5,
    .ReelLUT = fj::kStrips,
    .payoffFacts = fj::kPays,
    .firstReel = {96, 194},
    .coinLights = fj::kLights,
    .unlitColor = 3,
};

}  // namespace tarrowyn::slots
