/*
 * Builds lists of phrases and plays nothing itself: one call for before the throw, chosen from the
 * point, and one for after it, chosen from the dice and the point. Both read kNoPoint as a
 * come-out roll, so the result has to be called while the point is still the one that the roll was
 * thrown at, before the roll is settled.
 */
#include "games/craps/stickman.h"

#include "common/display/random.h"

namespace tarrowyn::craps {
namespace {

struct Patter {
    Phrase phrase;
    // When set, the total of the point is spoken right after the phrase.
    bool namesThePoint;
};

constexpr std::array<Patter, 7> kPatter{{
    {Phrase::SameShooter, false},
    {Phrase::RollThem, false},
    {Phrase::LetThemRoll, false},
    {Phrase::ThePointIs, true},
    {Phrase::DiceAreOut, false},
    {Phrase::ShootingFor, true},
    {Phrase::RollFor, true},
}};

Call CrapsCall(Phrase craps, bool comeOut) {
    return comeOut ? Call{craps, Phrase::LineAway} : Call{craps};
}

}  // namespace

Call DiceRollSpeech(int passPoint) {
    if (passPoint == kNoPoint) return {Phrase::ComingOut};
    const Patter& line = kPatter[randomer(kPatter.size())];
    return line.namesThePoint ? Call{line.phrase, DiceTotalPhrase(passPoint)} : Call{line.phrase};
}

Call HandleDiceResults(Dice dice, int passPoint) {
    const bool comeOut = passPoint == kNoPoint;
    switch (dice.Sum()) {
        case 2: return CrapsCall(Phrase::CrapsTwo, comeOut);
        case 3: return CrapsCall(Phrase::CrapsThree, comeOut);
        case 12: return CrapsCall(Phrase::CrapsTwelve, comeOut);
        case 4: return {dice.IsHard() ? Phrase::HardFour : Phrase::EasyFour};
        case 6: return {dice.IsHard() ? Phrase::HardSix : Phrase::EasySix};
        case 8: return {dice.IsHard() ? Phrase::HardEight : Phrase::EasyEight};
        case 7:
            // With a point of 6 a 7 takes the line away; with no point the same 7 wins for the
            // shooter.
            return comeOut ? Call{Phrase::SevenShooterWins}
                           : Call{Phrase::DiceSeven, Phrase::LineAway};
        case 11: return {comeOut ? Phrase::ElevenShooterWins : Phrase::Eleven};
        default: return {DiceTotalPhrase(dice.Sum())};
    }
}

}  // namespace tarrowyn::craps
