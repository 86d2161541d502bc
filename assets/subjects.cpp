/*
 * Lists what the generator can make, pairing the name of each subject with the function that makes
 * it; the list is built afresh on each call, and its names are views of string literals, so they
 * outlive it.
 */
#include "assets/subjects.h"

#include "assets/cards/cards.h"
#include "assets/cardtable/card_games.h"
#include "assets/characters/characters.h"
#include "assets/craps/craps.h"
#include "assets/dialogs/dialogs.h"
#include "assets/fonts/fonts.h"
#include "assets/poker/poker.h"
#include "assets/slots/slots.h"
#include "assets/sound/sound.h"
#include "assets/table/chips.h"
#include "assets/table/shoe.h"

namespace tarrowyn::assets {

std::vector<Subject> AllSubjects() {
    // MakeSlotMachine is a template, so each theme gives a function of its own and the four
    // machines can be drawn on four threads.
    return {
        {"cards", MakeCards},
        {"chips", MakeChips},
        {"fonts", MakeFonts},
        {"shoe", MakeShoeSheets},
        {"poker", MakePoker},
        {"slots", MakeSlotFittings},
        {"slotdf", MakeSlotMachine<WyrnsHoardTheme>},
        {"slotfb", MakeSlotMachine<FathomBelleTheme>},
        {"slotbu", MakeSlotMachine<BumbleOrchardTheme>},
        {"slotfj", MakeSlotMachine<FarJourneyTheme>},
        {"dialogs", MakeDialogs},
        {"lobby", MakeLobby},
        {"blackjack", MakeBlackjack},
        {"baccarat", MakeBaccarat},
        {"craps", MakeCraps},
        {"speech", MakeSpeech},
        {"effects", MakeEffects},
        {"music", MakeMusic},
        {"characters", MakeCharacters},
    };
}

}  // namespace tarrowyn::assets
