/*
 * Puts the poker buttons and messages on top of the framework's general calls. SetupAnteButtons
 * draws the whole set, after which OfferButtons changes the upper row alone, and AwaitChoice gives
 * back the pressed button as a PokerButton.
 */
#include "games/poker/console.h"

#include <string>

#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "common/framework/table_buttons.h"
#include "common/framework/table_events.h"

namespace tarrowyn::poker {

void SetupAnteButtons() {
    SetGameButtons(pkButtons);
    ShowButtons(kMenuButton, kHelpButton);
    // The later sets leave these three as they are, so Options stays locked until the next hand.
    LockOptionsInTournament();
    OfferButtons({PokerButton::Ante, PokerButton::AnteChange});
}

void OfferButtons(std::initializer_list<PokerButton> buttons) {
    // The whole run from Ante to Continue goes off first, so that just the listed buttons are
    // left. A new button for this row has to lie between those two in PokerButton.
    DisableButtons(static_cast<int>(PokerButton::Ante), static_cast<int>(PokerButton::Continue));
    for (const PokerButton button : buttons) {
        ShowButtons(static_cast<int>(button), static_cast<int>(button));
    }
}

PokerButton AwaitChoice(int who) {
    return static_cast<PokerButton>(DoDecide(who));
}

void IntroduceSeat(int who) {
    DisplayName(who);
    DisplayBank(who);
}

void DisplayPokerWillMessage(int who, std::string_view prompt, Money amount) {
    DisplayPrompt(prompt, {player[who].fname, std::to_string(amount)});
}

}  // namespace tarrowyn::poker
