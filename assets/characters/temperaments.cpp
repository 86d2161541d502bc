/*
 * Holds a fixed table of playing styles and hands one out by name. MakeCharacters looks up each
 * name on the roster, passes the result to EncodeCharacter, which turns the percentages into the
 * bytes of a record, and puts the bank into the character's player file. The lookup only reads
 * constant data, so calls may come in any order.
 */
#include "assets/characters/temperaments.h"

#include <array>
#include <stdexcept>
#include <string>

namespace tarrowyn::assets {
namespace {

// Names must match the roster's letter for letter. A craps bet left out of an entry keeps its
// default of 0. Fields must stay in the order in which the structs declare them, or the table does
// not compile. Agnes, for one, hits 13 and below, hits 14 in 40 cases of 100, stands from 15 and
// doubles on 11 alone. Her stakes of 0 to 1 become a ladder of 50 and then 100, which makes both
// rungs equally likely; Hugo's 5 to 7 become five zeros, then 33, 50 and 100.
constexpr auto kTemperaments = std::to_array<Temperament>({
    {.name = "Agnes",
     .bank = 5000,
     .stakes = {.lowest = 0, .highest = 1},
     .blackjack = {.hitsUpTo = 13, .pushesLuck = 40, .doublesFrom = 11, .splits = 0, .insures = 60},
     .baccarat = {.tie = 0, .banker = 80},
     .poker = {.bluffs = 3, .chases = 66, .raises = 35},
     .craps = {.pass = 100, .come = 10, .place = 8}},
    {.name = "Barnaby",
     .bank = 7500,
     .stakes = {.lowest = 1, .highest = 3},
     .blackjack = {.hitsUpTo = 14, .pushesLuck = 50, .doublesFrom = 10, .splits = 40, .insures = 0},
     .baccarat = {.tie = 0, .banker = 100},
     .poker = {.bluffs = 8, .chases = 76, .raises = 65},
     .craps = {.pass = 100, .come = 30}},
    {.name = "Carmen",
     .bank = 20000,
     .stakes = {.lowest = 3, .highest = 5},
     .blackjack = {.hitsUpTo = 15, .pushesLuck = 60, .doublesFrom = 9, .splits = 70, .insures = 10},
     .baccarat = {.tie = 5, .banker = 50},
     .poker = {.bluffs = 25, .chases = 85, .raises = 85},
     .craps = {.pass = 100, .come = 35, .field = 20, .place = 25, .hardway = 10, .buy = 10}},
    {.name = "Dex",
     .bank = 40000,
     .stakes = {.lowest = 2, .highest = 7},
     .blackjack =
         {.hitsUpTo = 16, .pushesLuck = 15, .doublesFrom = 8, .splits = 100, .insures = 30},
     .baccarat = {.tie = 20, .banker = 40},
     .poker = {.bluffs = 45, .chases = 94, .raises = 95},
     .craps =
         {.pass = 100, .come = 40, .field = 45, .horn = 25, .place = 30, .hardway = 25, .buy = 15}},
    {.name = "Elspeth",
     .bank = 15000,
     .stakes = {.lowest = 1, .highest = 5},
     .blackjack = {.hitsUpTo = 14, .pushesLuck = 70, .doublesFrom = 10, .splits = 30, .insures = 0},
     .baccarat = {.tie = 0, .banker = 90},
     .poker = {.bluffs = 15, .chases = 72, .raises = 90},
     .craps = {.dontPass = 100, .dontCome = 20, .lay = 5}},
    {.name = "Felix",
     .bank = 15000,
     .stakes = {.lowest = 2, .highest = 4},
     .blackjack = {.hitsUpTo = 15, .pushesLuck = 40, .doublesFrom = 9, .splits = 60, .insures = 20},
     .baccarat = {.tie = 8, .banker = 45},
     .poker = {.bluffs = 60, .chases = 82, .raises = 80},
     .craps = {.pass = 100, .come = 20, .field = 30, .horn = 10, .place = 15}},
    {.name = "Greta",
     .bank = 10000,
     .stakes = {.lowest = 1, .highest = 4},
     .blackjack =
         {.hitsUpTo = 13, .pushesLuck = 60, .doublesFrom = 10, .splits = 50, .insures = 50},
     .baccarat = {.tie = 3, .banker = 10},
     .poker = {.bluffs = 20, .chases = 74, .raises = 55},
     .craps = {.dontPass = 100, .dontCome = 35, .field = 10, .lay = 20}},
    {.name = "Hugo",
     .bank = 75000,
     .stakes = {.lowest = 5, .highest = 7},
     .blackjack =
         {.hitsUpTo = 15, .pushesLuck = 50, .doublesFrom = 10, .splits = 60, .insures = 40},
     .baccarat = {.tie = 4, .banker = 70},
     .poker = {.bluffs = 25, .chases = 88, .raises = 70},
     .craps = {.pass = 100, .come = 25, .place = 30, .buy = 25}},
    {.name = "Imani",
     .bank = 7500,
     .stakes = {.lowest = 2, .highest = 2},
     .blackjack =
         {.hitsUpTo = 14, .pushesLuck = 50, .doublesFrom = 10, .splits = 30, .insures = 10},
     .baccarat = {.tie = 0, .banker = 60},
     .poker = {.bluffs = 10, .chases = 80, .raises = 50},
     .craps = {.pass = 100, .come = 15, .place = 20}},
    {.name = "Jasper",
     .bank = 15000,
     .stakes = {.lowest = 0, .highest = 3},
     .blackjack = {.hitsUpTo = 16, .pushesLuck = 5, .doublesFrom = 9, .splits = 90, .insures = 80},
     .baccarat = {.tie = 35, .banker = 50},
     .poker = {.bluffs = 20, .chases = 90, .raises = 45},
     .craps = {.pass = 100, .field = 35, .horn = 40, .hardway = 40}},
    {.name = "Kiko",
     .bank = 12000,
     .stakes = {.lowest = 3, .highest = 4},
     .blackjack = {.hitsUpTo = 16, .pushesLuck = 0, .doublesFrom = 11, .splits = 20, .insures = 0},
     .baccarat = {.tie = 0, .banker = 0},
     .poker = {.bluffs = 10, .chases = 95, .raises = 30},
     .craps = {.pass = 100, .field = 60, .place = 10}},
    {.name = "Lionel",
     .bank = 4000,
     .stakes = {.lowest = 0, .highest = 0},
     .blackjack = {.hitsUpTo = 12, .pushesLuck = 40, .doublesFrom = 11, .splits = 0, .insures = 90},
     .baccarat = {.tie = 0, .banker = 50},
     .poker = {.bluffs = 0, .chases = 62, .raises = 20},
     .craps = {.pass = 100, .field = 5}},
});

}  // namespace

// Compares the whole name, capitals included, and takes the first match. The result points into
// the constant table, so it stays valid for the whole run.
const Temperament& TemperamentOf(std::string_view name) {
    // This has to be a reference: returning a copy made by the loop would leave the caller with a
    // dangling one.
    for (const Temperament& temperament : kTemperaments) {
        if (temperament.name == name) return temperament;
    }
    // An empty name ends up here too. MakeCharacters does not catch this, so it stops at that
    // name, with earlier player files already passed to the output but not the shared file of
    // records.
    throw std::runtime_error(std::string(name) + " is on the roster but has no temperament");
}

}  // namespace tarrowyn::assets
