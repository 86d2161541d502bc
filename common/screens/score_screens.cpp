/*
 * Shows one seated person's figures at a time over a full-screen picture and steps between
 * persons. The high scores and the standings share one dialog class, which is given a picture and
 * a function that prints a record. Each page turn moves whoScore_ and then redraws everything,
 * picture first. GainInPercent is also used by the screen that ends a tournament.
 */
#include "common/screens/score_screens.h"

#include <charconv>
#include <numeric>

#include "common/display/pcx.h"
#include "common/display/text.h"
#include "common/framework/seats.h"
#include "common/framework/tournament_rules.h"
#include "common/screens/dialog.h"
#include "common/screens/score_layout.h"

namespace tarrowyn {
namespace {

void DisplayField(Point at, std::string_view text) {
    DisplayMessage(text, at, kDialogWhite, Font::Small);
}

void DisplayAmount(Point at, std::int64_t amount) {
    DisplayField(at, std::to_string(Saturate(amount)));
}

void DisplayHighScoreData(const PlayerStuff& record) {
    DisplayField(kScoreNameAt, record.fname);
    DisplayAmount(kScoreBankAt, record.bank);
    DisplayAmount(kScoreStartBankAt, record.startBank);
    // Widening before the subtraction keeps the difference exact; DisplayAmount then saturates it
    // for display.
    DisplayAmount(kScoreGainAt, std::int64_t{record.bank} - record.startBank);
    DisplayField(kScorePercentAt, GainInPercent(record));
    DisplayAmount(kScoreHighestBankAt, record.highestBank);

    std::int64_t total = 0;
    for (const WinningsRow& row : kWinningsRows) {
        const auto& earnings = record.gameEarnings;
        // lastGame is inclusive, hence the + 1: a row from 2 to 4 adds three entries. The 64-bit
        // zero sets the type in which the sum is kept.
        const std::int64_t won = std::accumulate(
            earnings.begin() + row.firstGame, earnings.begin() + row.lastGame + 1, std::int64_t{0});
        DisplayAmount(row.at, won);
        // Adds the exact sum, not the saturated figure that was displayed.
        total += won;
    }
    DisplayAmount(kScoreTotalAt, total);
}

void DisplayTournamentData(const PlayerStuff& record) {
    DisplayField(kStandingsNameAt, record.fname);
    DisplayAmount(kStandingsBankAt, record.bank);
    for (const TourLeg& leg : LegsOf(record.tournament)) {
        const std::string played = std::to_string(record.tourGames.at(leg.counter));
        DisplayField(StandingsRowAt(record.tournament, leg.counter),
                     played + " of " + std::to_string(leg.quota));
    }
}

class ScoreScreen : public Dialog {
public:
    using DisplayData = void (*)(const PlayerStuff&);

    ScoreScreen(std::string_view picture, DisplayData displayData, const SpriteSheet& sheet)
        : Dialog(sheet, ScoreButtons), picture_(picture), displayData_(displayData) {
        // whoScore_ begins at the last seat, so this first step tries seat 0 and the search
        // settles on the lowest seated person.
        TurnPage(1);
    }

private:
    // Starting from the picture leaves no trace of the last person's figures, however long.
    void Draw() override {
        LoadPCX(picture_);
        DrawButtons();
        // With no person seated, the picture and buttons appear without figures.
        if (IsSeatedPerson(whoScore_)) displayData_(player[whoScore_]);
    }

    void OnRelease(int button) override {
        if (button == kBackToMenu) {
            Close();
            return;
        }
        // Going back is done as kSeats - 1 steps forward, which keeps the remainder from turning
        // negative: with four seats, seat 0 leads to (0 + 3) % 4 = 3.
        TurnPage(button == kNextPerson ? 1 : kSeats - 1);
        Draw();
    }

    // Goes round the table in steps of `step` seats, to the first person.
    void TurnPage(int step) {
        // The last of the kSeats tries comes back to the starting seat, so a person who is alone
        // stays on the page.
        for (int tried = 0; tried < kSeats; ++tried) {
            whoScore_ = (whoScore_ + step) % kSeats;
            if (IsSeatedPerson(whoScore_)) return;
        }
    }

    std::string_view picture_;
    DisplayData displayData_;
    int whoScore_ = kSeats - 1;
};

}  // namespace

int NrPlaying() {
    int persons = 0;
    for (int who = 0; who < kSeats; ++who) persons += IsSeatedPerson(who) ? 1 : 0;
    return persons;
}

void HandleHighScoreButton(const SpriteSheet& menuSheet) {
    ScoreScreen(kHighScorePicture, DisplayHighScoreData, menuSheet).Run();
}

void HandleTournamentStandings(const SpriteSheet& menuSheet) {
    const std::string_view picture = StandingsPicture(tournamentMode);
    if (!picture.empty()) ScoreScreen(picture, DisplayTournamentData, menuSheet).Run();
}

std::string GainInPercent(const PlayerStuff& record) {
    constexpr int kDigits = 8;
    // A starting bank of zero would divide by zero, and a negative one would turn the sign round.
    if (record.startBank <= 0) return "0";
    const double start = record.startBank;
    const double percent = (record.bank - start) / start * 100;
    std::array<char, 32> text{};
    // The precision counts significant digits, not decimals: a bank of 4000 on a start of 3000
    // gives "33.333333", and 1250 on 1000 gives just "25". Nothing terminates the text, so its end
    // is written.ptr.
    const auto written =
        std::to_chars(text.begin(), text.end(), percent, std::chars_format::general, kDigits);
    return {text.begin(), written.ptr};
}

}  // namespace tarrowyn
