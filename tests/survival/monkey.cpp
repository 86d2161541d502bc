/*
 * Turns random draws into pointer and key events for a watched program. At a table, PlayAt opens a
 * plan, lets PlayOnFelt or PlayInDialog fill it through Send, and then sends the whole move as one
 * line. In the lobby and in Leave no plan is open, so each event goes out at once and the screen
 * can be checked in between. The video mode tells only a table from other screens, so opened_
 * keeps the table button last used, and PlayInDialog aims by it.
 */
#include "tests/survival/monkey.h"

#include <utility>

#include "common/framework/chips.h"
#include "common/screens/help_layout.h"
#include "common/screens/menu_layout.h"
#include "common/screens/options_layout.h"
#include "common/screens/score_layout.h"
#include "common/screens/tour_layout.h"
#include "frontend/lobby_layout.h"
#include "platform/video.h"

namespace tarrowyn::test {
namespace {

// All but Alt-Q, which would keep every visit short.
constexpr std::array kKeys{"Enter", "Esc",  "Space", "Backspace", "Tab",   "Up",    "Down",
                           "Up",    "Down", "Left",  "Right",     "PgDn",  "F1",    "Del",
                           "S",     "s",    "-",     "7",         "Alt-M", "Alt-X", "Ctrl-Break"};
constexpr std::array kAmounts{"",   "0",  "1",   "2",   "-5",     "-",      "3",      "7",
                              "25", "99", "499", "500", "100000", "100001", "9999999"};
constexpr std::array kNames{"Ann", "ANN", "Bob", "Agnes", "", "..\\x/y", "LongerThanEight", "$ {}"};
constexpr std::array kButtonEvents{"press left", "release left", "press right", "release right"};
constexpr int kLongestWait = 120;
constexpr RECT kTableArea = RectAt({}, platform::kTableScreen);
constexpr RECT kDialogArea = RectAt({}, platform::kDialogScreen);

Areas OptionButtons(const OptionsScreen& options) {
    Areas areas{CancelButton(options.buttonsTop).area, AcceptButton(options.buttonsTop).area};
    for (const TickGroup& group : options.tickGroups) {
        for (const TickChoice& tick : group.choices)
            areas.push_back(RectAt(tick.topLeft, kTickSize));
    }
    return areas;
}

// The buttons of the screens behind a button of the table, except those that end the program.
Areas ButtonsBehind(int button, const Table& table) {
    if (button == kOptionsButton) return OptionButtons(table.options);
    if (button == kHelpButton) return AreasOf(HelpButtons);
    Areas areas = AreasOf(ScoreButtons);
    for (const int item : {kMenuResume, kMenuHighScores, kMenuStandings, kMenuMusic, kMenuSound}) {
        areas.push_back(MenuButtons[item].area);
    }
    return areas;
}

// Unlike ButtonsBehind, this takes in the whole menu with kMenuLeave, so an aimless click can end
// the program.
Areas AllDialogButtons(const Table& table) {
    Areas areas = OptionButtons(table.options);
    for (const Areas& more : {AreasOf(MenuButtons), AreasOf(ScoreButtons), AreasOf(HelpButtons),
                              AreasOf(kEndButtons), AreasOf(kQuotaButtons)}) {
        areas.insert(areas.end(), more.begin(), more.end());
    }
    return areas;
}

}  // namespace

void Monkey::PlayAt(const Table& table, const std::vector<int>& persons) {
    // Must come before the first click, since Send collects events only while a plan is open.
    planned_.emplace();
    if (!IsAtTable()) {
        PlayInDialog(table);
    } else if (chance_.OneIn(100)) {
        opened_ = kMenuButton + chance_.Below(kHelpButton);
        Click(chance_.Within(table.Push(opened_).area));
    } else {
        opened_ = kNoButton;
        PlayOnFelt(table, table.seats[chance_.Among(persons)]);
    }
    // Taking the plan also closes it; left open, it would swallow all that Leave sends.
    const Plan plan = *std::exchange(planned_, std::nullopt);
    program_.Send(plan.line);
    // If the program ended within the move, some events may have come too late, so none is
    // counted.
    if (!program_.Ended()) events_ += plan.events;
}

// At a seat with chips and cards, a button gets its turn 3 times in 9, and a pair of cards, a bet
// and a fumble 2 times each.
void Monkey::PlayOnFelt(const Table& table, const Table::Seat& seat) {
    const Areas playButtons(table.buttons.begin() + kHelpButton, table.buttons.end());
    // At a machine nearly every button is a whole round, and rounds take the most time.
    if (chance_.OneIn(seat.chips.empty() ? 20 : 3)) {
        ClickAmong(playButtons);
    } else if (chance_.OneIn(3) && !seat.cards.empty()) {
        ClickAmong(seat.cards);
        ClickAmong(seat.cards);
    } else if (chance_.OneIn(2) && !seat.chips.empty()) {
        Bet(seat);
        if (chance_.OneIn(2)) Click(playButtons.front());
    } else {
        Fumble(seat.chips.empty() || chance_.OneIn(2) ? playButtons : seat.chips, kTableArea);
    }
}

// Mostly a few small chips; now and then none, or more than a hand holds.
void Monkey::Bet(const Table::Seat& seat) {
    const int chips = chance_.OneIn(10) ? chance_.Below(kMaxChipsHeld + 3) : 1 + chance_.Below(2);
    // The inner draw caps the outer one, which favours the low places: of four stacks the first is
    // picked 25 times in 48, the last 3 times. There must be a chip to pick, which PlayOnFelt
    // checks.
    const RECT stack = seat.chips[chance_.Below(1 + chance_.Below(std::ssize(seat.chips)))];
    for (int chip = 0; chip < chips; ++chip) {
        Click(chance_.OneIn(3) ? chance_.Among(seat.chips) : stack);
    }
    RightClick(chance_.Within(chance_.Among(seat.spots)));
}

void Monkey::PlayInDialog(const Table& table) {
    // With kNoButton the screen came up during play on the felt, or before it, so there is no
    // telling which one it is.
    const bool aimless = opened_ == kNoButton || chance_.OneIn(30);
    const Areas targets = aimless ? AllDialogButtons(table) : ButtonsBehind(opened_, table);
    const std::optional<LimitBoxes>& limits = table.options.limits;
    if (opened_ == kOptionsButton && limits && chance_.OneIn(3)) {
        ClickAmong({limits->upper.area, limits->lower.area});
        // Zero to seven deletions, so the amount may land behind digits left standing.
        for (int key = chance_.Below(8); key > 0; --key) Key("Backspace");
        Type(chance_.Among(kAmounts));
        Key("Enter");
    } else if (chance_.OneIn(3)) {
        Fumble(targets, kDialogArea);
        // A stray click may have opened an edit box, which only a key closes.
        if (chance_.OneIn(2)) Key("Esc");
    } else {
        ClickAmong(targets);
    }
}

void Monkey::PlayInLobby() {
    Areas areas = AreasOf(casino::LobbyButtons());
    RECT anywhere = kDialogArea;
    // A game and Quit both take the monkey out of the lobby, so it mostly keeps away from them.
    if (!chance_.OneIn(40)) {
        // Relies on the order of LobbyButtons: games before the first seat button, Quit at the
        // end.
        areas.erase(areas.begin(), areas.begin() + casino::kFirstSeatButton);
        areas.pop_back();
        anywhere = casino::SeatArea(chance_.Below(kSeats));
    }
    if (chance_.OneIn(30)) areas = {casino::kNoticeButton.area};

    if (chance_.OneIn(5)) {
        Type(chance_.Among(kNames));
    } else if (chance_.OneIn(3)) {
        Fumble(areas, anywhere);
    } else {
        ClickAmong(areas);
    }
}

// Half clicks, drags, both buttons at once, clicks on nothing, stray keys and pauses.
void Monkey::Fumble(const Areas& targets, RECT anywhere) {
    // Of 60 events about 20 are moves, 10 keys, 3 waits and 27 bare button events, which strike
    // wherever the pointer last went. A press may still be held when the loop ends.
    for (int events = 1 + chance_.Below(6); events > 0; --events) {
        if (chance_.OneIn(3)) {
            Move(chance_.Within(chance_.OneIn(3) ? anywhere : chance_.Among(targets)));
        } else if (chance_.OneIn(4)) {
            Key(chance_.Among(kKeys));
        } else if (chance_.OneIn(10)) {
            Wait(chance_.Below(kLongestWait));
        } else {
            Send(chance_.Among(kButtonEvents));
        }
    }
}

void Monkey::ClickAmong(const Areas& targets) {
    Click(chance_.Within(chance_.Among(targets)));
}

void Monkey::Leave(const Table& table) {
    // Fumble may have left either button held.
    Send("release right");
    Send("release left");
    // Not knowing which screen is open, it tries the way out of each.
    for (const Button& wayOut :
         {ScoreButtons[kBackToMenu], MenuButtons[kMenuResume],
          CancelButton(table.options.buttonsTop), HelpButtons[kHelpDone], kQuotaButtons[0],
          kQuotaButtons[0], kQuotaButtons[0], kEndButtons[kEndLeave]}) {
        if (IsAtTable()) break;
        Key("Esc");
        Click(wayOut.area);
    }
    Click(table.Push(kMenuButton).area);
    Click(MenuButtons[kMenuLeave].area);
}

bool Monkey::IsAtTable() const {
    // Tables run at 640x480; before any mode is set the answer is no.
    return !program_.Modes().empty() && program_.Modes().back() == "640x480";
}

void Monkey::Send(const std::string& line) {
    // Pauses are sent but not counted, so they use up none of a visit's events.
    const int events = line.starts_with("wait") ? 0 : 1;
    if (planned_) {
        planned_->line += line + ';';
        planned_->events += events;
    } else if (!program_.Ended()) {
        program_.Send(line);
        events_ += events;
    }
}

}  // namespace tarrowyn::test
