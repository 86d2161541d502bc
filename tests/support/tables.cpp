/*
 * Gathers the layouts of the games into one form, so that a test can click its way through any
 * table without knowing which game it is. AllTables goes through the game list and has Furnish
 * pick a builder: CardTable for blackjack and baccarat, and one each for craps, poker and the slot
 * machine. Each builder fills in the buttons and the seats first, because plainPlay is put
 * together from those areas. AllTables then adds the program and the id, which the builders leave
 * unset.
 */
#include "tests/support/tables.h"

#include <ostream>

#include "frontend/game_list.h"
#include "games/baccarat/layout.h"
#include "games/baccarat/options.h"
#include "games/blackjack/layout.h"
#include "games/blackjack/options.h"
#include "games/craps/felt_layout.h"
#include "games/craps/layout.h"
#include "games/poker/layout.h"
#include "games/slots/layout.h"

namespace tarrowyn::test {
namespace {

// An index into a seat's chips, which are in order of denomination, not an amount.
constexpr int kFiveDollars = 1;

// A left click on the chips of seat 0, then a right click on the spot. The chips of that seat must
// already be filled in.
std::vector<Click> FiveDollarsOn(RECT spot, const Table& table) {
    return {{table.seats[0].chips[kFiveDollars]}, {spot, true}};
}

Table CardTable(std::span<const Button> buttons, std::span<const BETREGION> regions,
                const OptionsScreen& options, std::initializer_list<int> plainButtons) {
    Table table{.buttons = AreasOf(buttons), .options = options};
    for (int who = 0; who < kSeats; ++who) {
        for (const Point pile : cardtable::kRacks[who]) {
            table.seats[who].chips.push_back(RectAt(pile, kChipStackSize));
        }
    }
    // The regions of all seats come in one list, and each goes to the seat that owns it. Seat 0
    // must own at least one, as the plain play bets on its last.
    for (const BETREGION& region : regions) table.seats[region.owner].spots.push_back(region.area);
    table.plainPlay = FiveDollarsOn(table.seats[0].spots.back(), table);
    // The buttons are pushed in the order given, and one may be named twice, as blackjack does
    // with Stand.
    for (const int button : plainButtons) table.plainPlay.push_back(table.Push(button));
    return table;
}

Table Craps() {
    using namespace craps;
    Table table{.buttons = AreasOf(crButtons), .options = kOptionsScreen};
    for (int who = 0; who < kSeats; ++who) {
        Table::Seat& seat = table.seats[who];
        for (int stack = 0; stack < kRackStacks; ++stack)
            seat.chips.push_back(StackArea(who, stack));
        // The regions do not depend on the seat, so every seat gets the same spots, while the
        // chips come from its own rack.
        for (int region = 0; region < kRegions; ++region) seat.spots.push_back(ScreenBox(region));
    }
    table.plainPlay = FiveDollarsOn(PrintedBox(kField), table);
    table.plainPlay.push_back(table.Push(kDoneButton));
    return table;
}

Table Poker() {
    using namespace poker;
    Table table{.buttons = AreasOf(pkButtons), .options = kOptionsScreen};
    for (int who = 0; who < kSeats; ++who) {
        Table::Seat& seat = table.seats[who];
        // The pot is the one spot, shared by all seats.
        seat.spots = {kPotArea};
        for (int stack = 0; stack < kDenominations; ++stack) {
            seat.chips.push_back(kStackPlaces[who][stack].chipLoc);
        }
        // The number of cards is not written down anywhere here: places are added until the next
        // one falls outside the seat's card region.
        for (int card = 0; CardRegion[who].Contains(CardLocation(who, card)); ++card) {
            seat.cards.push_back(RectAt(CardLocation(who, card), {kCardSpacing, kCardSize.height}));
        }
    }
    // Ante, Bet, Done and Continue all come up where Call does, so a bet begun is placed in the
    // same pass. Calls drain the bank's stacks until the next hand, so before the bet the chips
    // are made up with Change; Show, Clear and Continue come up in its place and do no harm.
    table.plainPlay = {table.Push(PokerButton::Call), table.Push(PokerButton::ShowToBet)};
    // The whole pass is seven clicks: Call, Show, the chips, the pot, the first two cards and Call
    // again.
    const std::vector<Click> bet = FiveDollarsOn(kPotArea, table);
    table.plainPlay.insert(table.plainPlay.end(), bet.begin(), bet.end());
    table.plainPlay.insert(
        table.plainPlay.end(),
        {{table.seats[0].cards[0]}, {table.seats[0].cards[1]}, table.Push(PokerButton::Call)});
    return table;
}

// A machine has neither chips nor spots nor cards to click, so its seats stay empty and the plain
// play uses buttons alone.
Table SlotMachine() {
    using namespace slots;
    Table table{.buttons = AreasOf(kMachineButtons), .options = kOptionsScreen};
    table.plainPlay = {table.Push(kLastBetButton), table.Push(kCashOutButton)};
    return table;
}

Table Furnish(GameId game) {
    if (game == GameId::Blackjack) {
        using namespace blackjack;
        // Continue comes up where Stand does.
        return CardTable(bjButtons, BettingRegion, kOptionsScreen,
                         {kDoneButton, kNoThanksButton, kStandButton, kStandButton});
    }
    if (game == GameId::Baccarat) {
        using namespace baccarat;
        return CardTable(bcButtons, BettingRegion, kOptionsScreen, {kDoneButton, kContinueButton});
    }
    if (game == GameId::Craps) return Craps();
    // Whatever is not named above and is not poker is taken for a slot machine; a new kind of
    // table needs a branch of its own before this.
    return IsPoker(game) ? Poker() : SlotMachine();
}

}  // namespace

Areas AreasOf(std::span<const Button> buttons) {
    Areas areas;
    for (const Button& button : buttons) areas.push_back(button.area);
    return areas;
}

std::vector<Table> AllTables() {
    std::vector<Table> tables;
    for (const casino::GameEntry& entry : casino::kGames) {
        // The reference holds only until the next emplace_back, which may move the tables.
        Table& table = tables.emplace_back(Furnish(entry.id));
        table.program = entry.program;
        table.game = entry.id;
    }
    return tables;
}

// The game must be in casino::kGames, as the result of the search is used without a check. The
// list is local, so the caller gets a copy.
Table TableOf(GameId game) {
    const std::vector<Table> tables = AllTables();
    return *std::ranges::find(tables, game, &Table::game);
}

// GoogleTest finds this by the namespace of Table and prints the program's name instead of the
// bytes of the object.
void PrintTo(const Table& table, std::ostream* out) {
    *out << table.program;
}

}  // namespace tarrowyn::test
