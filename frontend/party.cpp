/*
 * Fills and reads the seats of a party. PersonsOf lists the persons in seat order, and HasPerson
 * and PartyAt build on that list.
 */
#include "frontend/party.h"

#include <algorithm>

#include "common/framework/roster.h"
#include "frontend/persons.h"

namespace tarrowyn::casino {

CurrentGame MakeParty(const std::vector<std::string>& persons, int computers, Tournament kind) {
    CurrentGame party{.tournament = kind};
    int seat = 0;
    for (const std::string& name : persons) party.seats.at(seat++) = {kFirstPersonKind, name};
    for (const int end = seat + computers; seat < end; ++seat) {
        // Each character is seated before the next is sought, so none comes twice. Persons and
        // computers together must fit the seats.
        party.seats.at(seat) = NextCharacter(party, seat);
    }
    return party;
}

std::vector<std::string> PersonsOf(const CurrentGame& party) {
    std::vector<std::string> names;
    for (const SeatChoice& seat : party.seats) {
        if (seat.IsPerson()) names.push_back(seat.name);
    }
    return names;
}

bool HasPerson(const CurrentGame& party, std::string_view name) {
    return std::ranges::any_of(PersonsOf(party),
                               [name](const std::string& other) { return SameName(name, other); });
}

SeatChoice NextCharacter(const CurrentGame& party, int seat) {
    int kind = party.seats[seat].IsComputer() ? party.seats[seat].kind : kLastCharacterKind;
    // The seat's own character counts as taken too: if the second character sits elsewhere, the
    // first is followed by the third. The loop ends only if some character has no seat.
    do {
        kind = kind == kLastCharacterKind ? kFirstCharacterKind : kind + 1;
    } while (std::ranges::count(party.seats, kind, &SeatChoice::kind) > 0);
    return {kind, std::string(kRoster.at(kind - kFirstCharacterKind).name)};
}

CurrentGame PartyAt(GameId game, const CurrentGame& party) {
    // The person moves to the first seat, and the tournament is kept. A party without persons
    // would make at(0) throw.
    return IsSlotMachine(game) ? MakeParty({PersonsOf(party).at(0)}, 0, party.tournament) : party;
}

}  // namespace tarrowyn::casino
