// The phrases, effects and music pieces, and the files that hold them.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "common/display/cards.h"

namespace tarrowyn {

// An index into Speeches. The gaps are runs of phrases, reached through the functions below.
enum class Phrase {
    // Entry 0 of Speeches is blank, so Speak neither plays anything nor waits for this phrase.
    None = 0,
    // Starts a run of 22 numbers, entries 1 to 22, which ends right before BetExceeded. The values
    // here and the order of Speeches must change together.
    Zero = 1,
    BetExceeded = 23,
    MaximumBet = 24,
    MinimumNotReached = 25,
    BetsPlease = 26,
    BankerHas = 27,
    BankerNatural8 = 28,
    BankerNatural9 = 29,
    BankerDraws = 30,
    BankerStands = 31,
    BankerWins = 32,
    Blackjack = 33,
    Bust = 34,
    DealerHas21 = 35,
    DealerHas = 36,
    Double = 37,
    HitMe = 38,
    Insurance = 39,
    Lose = 40,
    MinimumBet = 41,
    No = 42,
    NoBlackjack = 43,
    Pay = 44,
    Pays = 45,
    PlayerHas = 46,
    PlayerNatural8 = 47,
    PlayerNatural9 = 48,
    PlayerDraws = 49,
    PleaseBet = 50,
    PlaceYourBets = 51,
    PlayerStands = 52,
    PlayerWins = 53,
    Push = 54,
    Split = 55,
    Stand = 56,
    Tie = 57,
    YouLose = 58,
    YouWin = 59,
    Vigorish = 60,
    Win = 61,
    WhatDoYouWish = 62,
    Yes = 63,
    Ante = 64,
    Bet = 65,
    Raise = 66,
    Fold = 67,
    View = 68,
    Check = 69,
    Call = 70,
    // Entries 71 to 74 are the four seats, in order.
    FirstSeat = 71,
    Pair = 75,
    TwoPair = 76,
    ThreeOfAKind = 77,
    Straight = 78,
    Flush = 79,
    FullHouse = 80,
    StraightFlush = 81,
    FourOfAKind = 82,
    RoyalFlush = 83,
    // Thirteen entries, 84 to 96, from the ace through 2 and up to the king. RankPhrase depends on
    // this order.
    AceHigh = 84,
    // Thirteen more, 97 to 109, in the same order of ranks as the run before.
    Aces = 97,
    And = 110,
    Has = 111,
    Wins = 112,
    Will = 113,
    Takes = 114,
    // Four seats with nine lines each fill entries 115 to 150, all the lines of one seat before
    // those of the next.
    FirstSeatLine = 115,
    SameShooter = 151,
    SevenShooterWins = 152,
    RollThem = 153,
    LetThemRoll = 154,
    ComingOut = 155,
    WinnerSeven = 156,
    Eleven = 157,
    ElevenShooterWins = 158,
    CrapsTwo = 159,
    CrapsThree = 160,
    CrapsTwelve = 161,
    Boxcars = 162,
    TwoCraps = 163,
    ThreeCraps = 164,
    TwelveCraps = 165,
    ShooterOut = 166,
    ThePointIs = 167,
    MarkThe = 168,
    IsThePoint = 169,
    DiceAreOut = 170,
    ShootingFor = 171,
    RollFor = 172,
    EasyFour = 173,
    EasySix = 174,
    EasyEight = 175,
    HardFour = 176,
    HardSix = 177,
    HardEight = 178,
    PayTheLine = 179,
    WeHaveAWinner = 180,
    LineAway = 181,
    ShooterGone = 182,
    // Eleven entries, 183 to 193, one for each total from 2 to 12.
    DiceTwo = 183,
    // Lies inside the run that starts at DiceTwo and equals DiceTotalPhrase(7): 183 + 5.
    DiceSeven = 188,
    NotAllowed = 194,
    Buzzer = 195,
    Bell = 196,
    NoMoreBets = 197,
    AceKingHigh = 198,
    ChooseTwo = 199,
    HighOrLow = 200,
    WhatWouldYouLike = 201,
    WantToDouble = 202,
    PleaseAnte = 203,
    DealerFolds = 204,
    DealerPlays = 205,
    SpreadIs = 206,
    Jackpot = 207,
};

// An index into Sounds.
enum class Effect {
    // Entry 0 of Sounds is blank, so StartEffect plays nothing for it.
    None = 0,
    PickUpChip = 1,
    PickUpChips = 2,
    DropChip = 3,
    DropChips = 4,
    Shuffle = 5,
    Deal = 6,
    CardFromShoe = 7,
    GatherCards = 8,
    ButtonDown = 9,
    ButtonUp = 10,
    CasinoFloor = 11,
    VideoDeal = 12,
    VideoTurn = 13,
    InsertCoin = 14,
    Win = 15,
    Win2 = 16,
    Win3 = 17,
    Win4 = 18,
    // Entries 18 and 19 of Sounds name the same file, so this sounds just like Win4.
    Win5 = 19,
    OneCoin = 20,
    TwoCoins = 21,
    ThreeCoins = 22,
    FourCoins = 23,
    SomeCoins = 24,
    ManyCoins = 25,
    Jackpot = 26,
    Rattle = 27,
    BallSpin = 28,
    BallInCup = 29,
    Reels1 = 30,
    Reels2 = 31,
    Reels3 = 32,
    ReelStop = 33,
    ArmPull = 34,
    FirstDown = 35,
    ItIsGood = 36,
    Touchdown = 37,
    RollDice = 38,
    ShakeDice = 39,
    DiceCup = 40,
    CupMove = 41,
    Hourglass = 42,
};

// What the poker dealer says of a seat, in the order of each seat's run of phrases.
enum class SeatLine { Wins, Will, Takes, Has, Bets, Calls, Folds, Raises, Checks };
// Must equal the number of SeatLine values, because it is the distance from one seat's run to the
// next. A further line would also need an entry for every seat in Speeches, and would shift all
// the phrases after them.
constexpr int kSeatLines = 9;

// The last number with an entry of its own: NumberPhrase(21) is entry 22, and one more would give
// BetExceeded.
constexpr int kHighestSpokenNumber = 21;
// Must match the numbered files that MusicPath names, common1 to common4, since the piece is drawn
// at random below this count.
constexpr int kMusicPieces = 4;

// Steps are not checked against the length of a run: one too many gives the phrase that follows
// it, such as Pair for seat 4. Callers have to keep to the range of their run.
constexpr Phrase PhraseAfter(Phrase first, int steps) {
    return static_cast<Phrase>(static_cast<int>(first) + steps);
}

// "Zero" to "twenty-one".
constexpr Phrase NumberPhrase(int number) {
    return PhraseAfter(Phrase::Zero, number);
}

// "Player one" for seat 0.
constexpr Phrase SeatPhrase(int seat) {
    return PhraseAfter(Phrase::FirstSeat, seat);
}

// "Player one calls" for seat 0 and SeatLine::Calls.
constexpr Phrase SeatPhrase(int seat, SeatLine line) {
    // Seat 1 with Calls is 115 + 1 * 9 + 5 = 129, the entry PLAY2CLL.
    return PhraseAfter(Phrase::FirstSeatLine, seat * kSeatLines + static_cast<int>(line));
}

// A rank is 1 (ace) to 13 (king), or 14 for the ace again.
constexpr Phrase RankPhrase(Phrase ace, int rank) {
    // The remainder brings rank 14 back to the ace: 13 % 13 is 0. A queen, rank 12, is 11 steps
    // on, so from AceHigh she is entry 95, queenhi. A rank below 1 would step back out of the run.
    return PhraseAfter(ace, (rank - 1) % kRanks);
}

// "Queen high".
constexpr Phrase HighCardPhrase(int rank) {
    return RankPhrase(Phrase::AceHigh, rank);
}

// "Queens".
constexpr Phrase PluralPhrase(int rank) {
    return RankPhrase(Phrase::Aces, rank);
}

// The stickman's bare call of a total, 2 to 12.
constexpr Phrase DiceTotalPhrase(int total) {
    return PhraseAfter(Phrase::DiceTwo, total - 2);
}

// The sound of putting down this many chips.
constexpr Effect DropChipsEffect(int chips) {
    // Two chips still make the sound of one; the other sound starts at three.
    return chips <= 2 ? Effect::DropChip : Effect::DropChips;
}

// clang-format off
inline constexpr std::array<std::string_view, 209> Speeches = {
    "", "ZERO", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15",
    "16", "17", "18", "19", "20", "21", "BETEXCED", "BETMAX", "BETMINIM", "BETSPLS", "BNKRHAS",
    "BNKRNAT8", "BNKRNAT9", "BKDRAW", "BKSTAND", "BKWINS", "BLACKJAK", "BUST", "DEALER21",
    "DELERHAS", "DOUBLE", "HITME", "INSRNCE", "LOSE", "MINBET", "NO", "NOBJK", "PAY", "PAYS",
    "PLYRHAS", "PLYRNAT8", "PLYRNAT9", "PLDRAW", "PLESEBET", "PLSBET2", "PLSTAND", "PLWINS", "PUSH",
    "SPLIT", "STAND", "TIE", "U_LOSE", "U_WIN", "VIGORISH", "WIN", "WISH2DO", "YES", "ANTE", "BET",
    "RAISE", "FOLD", "VIEW", "CHECK", "CALL", "PLYR1", "PLYR2", "PLYR3", "PLYR4", "pair", "2pair",
    "3kind", "straight", "flush", "fulhouse", "stflush", "4kind", "rlflush", "acehi", "2hi", "3hi",
    "4hi", "5hi", "6hi", "7hi", "8hi", "9hi", "10hi", "jackshi", "queenhi", "kinghi", "aces", "2s",
    "3s", "4s", "5s", "6s", "7s", "8s", "9s", "10s", "jacks", "queens", "kings", "and", "HAS",
    "WINS", "WILL", "TAKES", "PLAY1WIN", "PLAY1WIL", "PLAY1TAK", "PLAY1HAS", "PLAY1BET", "PLAY1CLL",
    "PLAY1FLD", "PLAY1RAZ", "PLAY1CHK", "PLAY2WIN", "PLAY2WIL", "PLAY2TAK", "PLAY2HAS", "PLAY2BET",
    "PLAY2CLL", "PLAY2FLD", "PLAY2RAZ", "PLAY2CHK", "PLAY3WIN", "PLAY3WIL", "PLAY3TAK", "PLAY3HAS",
    "PLAY3BET", "PLAY3CLL", "PLAY3FLD", "PLAY3RAZ", "PLAY3CHK", "PLAY4WIN", "PLAY4WIL", "PLAY4TAK",
    "PLAY4HAS", "PLAY4BET", "PLAY4CLL", "PLAY4FLD", "PLAY4RAZ", "PLAY4CHK", "samshtr", "7shtrwin",
    "rollem", "letmroll", "comnout", "win_7", "win_11", "11shtwin", "craps2", "craps3", "craps12",
    "boxcars", "2craps", "3craps", "12craps", "shtrout", "dpointis", "markthe", "isdpoint",
    "letmrll2", "shootn4d", "roll4d", "easy4", "easy6", "easy8", "hard4", "hard6", "hard8",
    "paydline", "whootwin", "shutrout", "shtrsgon", "crap_2", "crap_3", "crap_4", "crap_5",
    "crap_6", "crap_7", "crap_8", "crap_9", "crap_10", "crap_11", "crap_12", "not1", "buzz", "bell",
    "nomore", "aceknghi", "choose2", "hi_lo_", "like2do", "want2oo", "plsante", "delrfold",
    "delrplay", "spreadis", "jackpot", "",
};

// Indexed by the values of Effect, so the order must follow that enum. These names carry their
// extension, while those in Speeches do not.
inline constexpr std::array<std::string_view, 44> Sounds = {
    "", "1CHPPKUP.WAV", "MANYPKUP.WAV", "1CHPDRP.WAV", "4CHPDROP.WAV", "SHUFFLE.WAV", "DEAL.WAV",
    "CARDSHOE.WAV", "OLDCARDS.WAV", "BUTTNDWN.WAV", "BUTTNUP.WAV", "FLOOR1A.WAV", "VPDEAL.WAV",
    "VPTURN3.WAV", "INSTCOIN.WAV", "WIN1.WAV", "WIN2.WAV", "WIN3.WAV", "WIN4.WAV", "WIN4.WAV",
    "1COIN.WAV", "2_COINS.WAV", "3_COINS.WAV", "4_COINS.WAV", "COIN5_10.WAV", "COIN10UP.WAV",
    "JACKPOT.WAV", "RATTLE.WAV", "BALLSPIN.WAV", "BALLCUP.WAV", "SLTREEL1.WAV", "SLTREEL2.WAV",
    "SLTREEL3.WAV", "STOPREL1.WAV", "ARMPULL1.WAV", "1STDWN.WAV", "ITISGOOD.WAV", "FATTD.WAV",
    "DICE.WAV", "SHAKE.WAV", "dicecup.wav", "cupmove.wav", "hourglas.wav", "",
};
// clang-format on

// Empty for a blank entry, which names no file.
inline std::string PhrasePath(Phrase phrase) {
    // A value beyond the table makes `at` throw instead of reading past the end.
    const std::string name(Speeches.at(static_cast<std::size_t>(phrase)));
    // Bust, entry 34, becomes wav\BUST.wav. The path is relative, so it depends on the current
    // directory.
    return name.empty() ? name : "wav\\" + name + ".wav";
}

// Empty for a blank entry, which names no file.
inline std::string EffectPath(Effect effect) {
    const std::string name(Sounds.at(static_cast<std::size_t>(effect)));
    // An absolute path, unlike those of the phrases and the music, so the effects are found
    // whatever the current directory is.
    return name.empty() ? name : "c:\\wyrn\\" + name;
}

// A piece is 0 to kMusicPieces - 1.
inline std::string MusicPath(int piece) {
    // Pieces count from 0 and files from 1: piece 0 is wav\common1.mid and piece 3 is
    // wav\common4.mid.
    return "wav\\common" + std::to_string(piece + 1) + ".mid";
}

}  // namespace tarrowyn
