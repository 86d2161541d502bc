/*
 * Builds the list that pairs phrases with the words to be spoken and the voice that speaks them.
 * Fixed sentences sit in one table per game, while numbers, dice totals, ranks and seats are put
 * together in loops from short word lists. The Add functions append to one shared vector, and
 * Script calls them in turn. The loops turn an index into a Phrase through helpers such as
 * NumberPhrase and SeatPhrase, so the word lists must keep the order that those helpers count in.
 */
#include "assets/sound/script.h"

#include <array>
#include <span>
#include <string_view>

#include "common/framework/player_record.h"

namespace tarrowyn::assets {
namespace {

// The words are views of string literals, which lets the tables be constexpr; AddWordings copies
// them into strings for the script.
struct Wording {
    Phrase phrase;
    std::string_view words;
};

// Rows such as "Pays" and "The spread is" have no closing mark because they are not whole
// sentences.
constexpr auto kBetting = std::to_array<Wording>({
    {Phrase::BetsPlease, "Bets, please."},
    {Phrase::PleaseBet, "Please bet."},
    {Phrase::PlaceYourBets, "Place your bets."},
    {Phrase::NoMoreBets, "No more bets."},
    {Phrase::BetExceeded, "Maximum bet exceeded."},
    {Phrase::MinimumNotReached, "Minimum bet not reached."},
    {Phrase::MaximumBet, "Maximum bet."},
    {Phrase::MinimumBet, "Minimum bet."},
    {Phrase::WhatDoYouWish, "What do you wish to do?"},
    {Phrase::WhatWouldYouLike, "What would you like to do?"},
    {Phrase::Yes, "Yes."},
    {Phrase::No, "No."},
    {Phrase::YouWin, "You win!"},
    {Phrase::YouLose, "You lose."},
    {Phrase::Tie, "It's a tie."},
    {Phrase::Pays, "Pays"},
    {Phrase::HighOrLow, "High or low?"},
    {Phrase::SpreadIs, "The spread is"},
    {Phrase::Jackpot, "Jackpot!"},
});

// Pay, Win and Lose are different phrases from Pays, YouWin and YouLose in kBetting, so they need
// rows of their own even where the meaning is close.
constexpr auto kBlackjack = std::to_array<Wording>({
    {Phrase::Blackjack, "Blackjack!"},
    {Phrase::NoBlackjack, "No blackjack."},
    {Phrase::Insurance, "Insurance, anyone?"},
    {Phrase::HitMe, "Hit me."},
    {Phrase::Stand, "Stand."},
    {Phrase::Double, "Double down."},
    {Phrase::WantToDouble, "Do you want to double?"},
    {Phrase::Split, "Split."},
    {Phrase::Bust, "Bust."},
    {Phrase::DealerHas, "Dealer has"},
    {Phrase::DealerHas21, "Dealer has twenty one."},
    {Phrase::Pay, "Pay"},
    {Phrase::Win, "Winner!"},
    {Phrase::Lose, "Lose."},
    {Phrase::Push, "Push."},
});

// The player here is one of the two hands in baccarat, not one of the numbered players that
// AddSeats names.
constexpr auto kBaccarat = std::to_array<Wording>({
    {Phrase::PlayerHas, "The player has"},
    {Phrase::PlayerNatural8, "The player has a natural eight."},
    {Phrase::PlayerNatural9, "The player has a natural nine."},
    {Phrase::PlayerDraws, "The player will draw."},
    {Phrase::PlayerStands, "The player will stand."},
    {Phrase::PlayerWins, "The player wins!"},
    {Phrase::BankerHas, "The banker has"},
    {Phrase::BankerNatural8, "The banker has a natural eight."},
    {Phrase::BankerNatural9, "The banker has a natural nine."},
    {Phrase::BankerDraws, "The banker will draw."},
    {Phrase::BankerStands, "The banker will stand."},
    {Phrase::BankerWins, "The banker wins!"},
    {Phrase::Vigorish, "Collecting vigorish."},
});

// The hands follow "Player one has", and most are followed by their ranks.
constexpr auto kPoker = std::to_array<Wording>({
    {Phrase::Ante, "Ante, please."},
    {Phrase::PleaseAnte, "Please ante."},
    {Phrase::Bet, "Bet."},
    {Phrase::Check, "Check."},
    {Phrase::Call, "Call."},
    {Phrase::Raise, "Raise."},
    {Phrase::Fold, "Fold."},
    {Phrase::View, "View."},
    {Phrase::ChooseTwo, "Choose two cards."},
    {Phrase::DealerFolds, "Dealer folds."},
    {Phrase::DealerPlays, "Dealer plays."},
    {Phrase::And, "and"},
    {Phrase::Has, "has"},
    {Phrase::Wins, "wins."},
    {Phrase::Will, "will"},
    {Phrase::Takes, "takes"},
    {Phrase::AceKingHigh, "ace king high."},
    {Phrase::Pair, "a pair of"},
    {Phrase::TwoPair, "two pair,"},
    {Phrase::ThreeOfAKind, "three of a kind,"},
    {Phrase::Straight, "a straight,"},
    {Phrase::Flush, "a flush,"},
    {Phrase::FullHouse, "a full house."},
    {Phrase::FourOfAKind, "four of a kind,"},
    {Phrase::StraightFlush, "a straight flush,"},
    {Phrase::RoyalFlush, "a royal flush!"},
});

// The one table that Script gives to the stickman. CrapsTwo and TwoCraps call the same roll with
// the words in a different order, and both are kept as separate phrases.
constexpr auto kCraps = std::to_array<Wording>({
    {Phrase::NotAllowed, "Sorry, no bet."},
    {Phrase::ComingOut, "Coming out!"},
    {Phrase::SameShooter, "Same shooter."},
    {Phrase::RollThem, "Roll the dice!"},
    {Phrase::LetThemRoll, "Let them roll!"},
    {Phrase::DiceAreOut, "The dice are out!"},
    {Phrase::ThePointIs, "The point is"},
    {Phrase::ShootingFor, "Shooting for the"},
    {Phrase::RollFor, "Rolling for the"},
    {Phrase::MarkThe, "Mark the"},
    {Phrase::IsThePoint, "is the point."},
    {Phrase::SevenShooterWins, "Seven! Shooter wins!"},
    {Phrase::ElevenShooterWins, "Eleven! Shooter wins!"},
    {Phrase::WinnerSeven, "Winner, seven!"},
    // Called while a point is on, when an eleven decides nothing for the shooter.
    {Phrase::Eleven, "Yo, eleven!"},
    {Phrase::CrapsTwo, "Craps, two."},
    {Phrase::CrapsThree, "Craps, three."},
    {Phrase::CrapsTwelve, "Craps, twelve."},
    {Phrase::TwoCraps, "Two, craps."},
    {Phrase::ThreeCraps, "Three, craps."},
    {Phrase::TwelveCraps, "Twelve, craps."},
    {Phrase::Boxcars, "Box cars!"},
    {Phrase::EasyFour, "Easy four."},
    {Phrase::EasySix, "Easy six."},
    {Phrase::EasyEight, "Easy eight."},
    {Phrase::HardFour, "Four, the hard way."},
    {Phrase::HardSix, "Six, the hard way."},
    {Phrase::HardEight, "Eight, the hard way."},
    {Phrase::PayTheLine, "Pay the line."},
    {Phrase::WeHaveAWinner, "We have a winner!"},
    // Follows craps on the come-out, when the shooter keeps the dice, as well as a seven-out.
    {Phrase::LineAway, "Line away."},
    {Phrase::ShooterOut, "Shooter is out."},
    {Phrase::ShooterGone, "The shooter is gone."},
});

// Indexed by the number itself. The array's size comes from kHighestSpokenNumber, and missing
// entries would be filled with empty strings without an error, so raising that constant means
// adding words here. AddNumbers also needs the list to reach twelve for the dice.
constexpr std::array<std::string_view, kHighestSpokenNumber + 1> kNumbers = {
    "zero",    "one",       "two",      "three",    "four",   "five",      "six",      "seven",
    "eight",   "nine",      "ten",      "eleven",   "twelve", "thirteen",  "fourteen", "fifteen",
    "sixteen", "seventeen", "eighteen", "nineteen", "twenty", "twenty one"};

// Ace comes first because AddRanks counts from 1: ace is 1, jack is 11 and king is 13.
constexpr auto kRanks =
    std::to_array<std::string_view>({"ace", "two", "three", "four", "five", "six", "seven", "eight",
                                     "nine", "ten", "jack", "queen", "king"});

// In the order of SeatLine, since AddSeats casts the index straight to that type. A verb moved
// here alone would be recorded under another line's phrase.
constexpr std::array<std::string_view, kSeatLines> kSeatVerbs = {
    "wins!", "will", "takes", "has", "bets.", "calls.", "folds.", "raises.", "checks."};

// A number outside the list throws from at(), and so does a negative one, which becomes a huge
// index.
std::string Number(int number) {
    return std::string(kNumbers.at(number));
}

// The voice belongs to the whole table, so a phrase for the other voice has to go into another
// table.
void AddWordings(std::vector<Line>& script, std::span<const Wording> wordings, Voice voice) {
    for (const auto& [phrase, words] : wordings) {
        script.push_back({phrase, std::string(words), voice});
    }
}

// The numbers up to twelve are added more than once, as different phrases: NumberPhrase(8) is
// "eight" from the dealer, DiceTotalPhrase(8) is "eight" from the stickman.
void AddNumbers(std::vector<Line>& script) {
    for (int number = 0; number <= kHighestSpokenNumber; ++number) {
        // No voice is given, so Line's default, the dealer, applies; the same holds for ranks and
        // seats.
        script.push_back({NumberPhrase(number), Number(number)});
    }
    // Two dice can total nothing outside 2 to 12.
    for (int total = 2; total <= 12; ++total) {
        const Phrase phrase = DiceTotalPhrase(total);
        // A seven on the come-out has a call of its own.
        script.push_back(
            {phrase, phrase == Phrase::DiceSeven ? "Seven out." : Number(total), Voice::Stickman});
    }
}

void AddRanks(std::vector<Line>& script) {
    // Raised before its first use, so that the ace gets rank 1.
    int rank = 0;
    for (const std::string_view name : kRanks) {
        ++rank;
        script.push_back({HighCardPhrase(rank), std::string(name) + " high."});
        // "six" is the one name that ends in x and takes "es"; a plain "s" is right for the other
        // twelve. The result has no closing mark and can follow "a pair of".
        script.push_back(
            {PluralPhrase(rank), std::string(name) + (name.ends_with('x') ? "es" : "s")});
    }
}

// Seats count from 0 but are spoken from one, so seat 0 is "Player one". Number must therefore
// reach kSeats.
void AddSeats(std::vector<Line>& script) {
    for (int seat = 0; seat < kSeats; ++seat) {
        const std::string player = "Player " + Number(seat + 1);
        // The bare name is a phrase of its own, which can be joined to others such as "has" or
        // "wins."
        script.push_back({SeatPhrase(seat), player});
        // The name and verb are also spoken together as one line: seat 1 with the first verb gives
        // "Player two wins!"
        for (int line = 0; line < kSeatLines; ++line) {
            script.push_back({SeatPhrase(seat, static_cast<SeatLine>(line)),
                              player + " " + std::string(kSeatVerbs.at(line))});
        }
    }
}

}  // namespace

// MakeSpeech writes one sound for each line returned here, so a row added to a table is recorded
// with no further change. A new table has to be added to this list, with its voice.
std::vector<Line> Script() {
    std::vector<Line> script;
    AddWordings(script, kBetting, Voice::Dealer);
    AddWordings(script, kBlackjack, Voice::Dealer);
    AddWordings(script, kBaccarat, Voice::Dealer);
    AddWordings(script, kPoker, Voice::Dealer);
    AddWordings(script, kCraps, Voice::Stickman);
    AddNumbers(script);
    AddRanks(script);
    AddSeats(script);
    return script;
}

}  // namespace tarrowyn::assets
