/*
 * The meter counts coins, and `gDenom` turns them into dollars when BankCredits cashes them out.
 * Code that changes `gCredits` must redraw the meter and the button itself, as BankCredits does.
 */
#include "games/slots/credits.h"

#include <string>

#include "common/display/memory_picture.h"
#include "common/display/table_sprites.h"
#include "common/display/text.h"
#include "common/framework/seats.h"
#include "common/framework/table_buttons.h"
#include "games/slots/layout.h"
#include "games/slots/panels.h"

namespace tarrowyn::slots {

void DisplayCredits() {
    DrawObject(SLCreditsRect.TopLeft(), kMeterImage, buttonbuf);
    DisplayMessage(std::to_string(gCredits), kCreditsText, kWhite, Font::Small);
}

void ShowCashOutButton(bool clicksWhenOut) {
    const bool lit = gCredits != 0;
    // The lit and unlit buttons share a place, so at most one of them is enabled.
    gameButtons[kCashOutButton].Enable(lit);
    gameButtons[kUnlitCashOutButton].Enable(!lit && clicksWhenOut);
    DrawButton(lit ? kCashOutButton : kUnlitCashOutButton);
}

void PlaceCashOutButton(View view) {
    // Before the first play the machine has no buttons yet.
    if (std::ssize(gameButtons) <= kCashOutButton) return;
    for (const int number : {kUnlitCashOutButton, kCashOutButton}) {
        // The listed areas hold for the play view. In a view that starts 100 rows further down,
        // the button appears 100 rows higher.
        const RECT seen =
            kMachineButtons[number - 1].area.MovedBy({0, FirstRow(View::Play) - FirstRow(view)});
        const bool inSight = seen.top >= 0 && seen.bottom <= kScrollWindowRows;
        gameButtons[number].area = inSight ? seen : RECT{};
    }
}

void BankCredits(int who) {
    // 40 credits at 5 dollars add 200. The bank must be paid before the meter is emptied.
    AddMoney(player[who].bank, std::int64_t{gCredits} * gDenom);
    gCredits = 0;
    DisplayCredits();
    DisplaySLBank(who);
    ShowCashOutButton(/*clicksWhenOut=*/true);
}

void HandleOptionButton(int /*who*/) {
    const auto accepted = RunTheOption(kOptionsScreen, {{gDenom}});
    if (!accepted) return;
    const Money tmpDenom = accepted->ticked.front();
    // A new value would reprice the coins on the meter: 40 credits would go from 40 dollars to
    // 200.
    if (tmpDenom != gDenom && gCredits > 0) {
        DisplaySLPrompt("Please cash out first.");
    } else {
        gDenom = tmpDenom;
    }
}

}  // namespace tarrowyn::slots
