/*
 * Builds the lobby's sentences from the party, the roster and the persons' files, and changes none
 * of them. The seat hints share their wording: PickedSeatHint asks SeatHint about the occupant
 * that the seat already has. The two objections return nothing when the choice can stand, and
 * otherwise the reason to show.
 */
#include "frontend/lobby_wording.h"

#include <algorithm>

#include "common/framework/roster.h"
#include "common/framework/tournament_rules.h"
#include "frontend/party.h"
#include "frontend/persons.h"

namespace tarrowyn::casino {

std::string GameHint(const GameEntry& game, const CurrentGame& party) {
    const std::string title(game.title);
    const std::vector<std::string> persons = PersonsOf(party);
    if (party.tournament == Tournament::None || persons.empty()) {
        return title + ": " + std::string(game.summary) + '.';
    }
    // No leg means that the game has no part in this kind of tournament. Otherwise the leg names
    // the counter in tourGames that is set against its quota, and a person without a record has
    // played 0.
    const std::optional<TourLeg> leg = LegFor(party.tournament, game.id);
    if (!leg) return title + " does not count in this tournament.";
    const std::optional<PlayerStuff> record = FindPerson(persons.front(), party.tournament);
    const int played = record ? record->tourGames.at(leg->counter) : 0;
    return title + " counts. " + persons.front() + " has played " + std::to_string(played) +
           " of " + std::to_string(leg->quota) + '.';
}

std::string PickSeatHint(const SeatChoice& choice) {
    constexpr std::string_view kChange = "Click to change who sits here.";
    if (!choice.IsComputer()) return std::string(kChange);
    // Kinds of characters start at kFirstCharacterKind but the roster starts at 0, hence the
    // subtraction. A kind beyond the roster would make at() throw.
    const RosterEntry& character = kRoster.at(choice.kind - kFirstCharacterKind);
    return std::string(character.name) + " " + std::string(character.surname) + ". " +
           std::string(kChange);
}

std::string SeatHint(const SeatChoice& choice, Occupant wanted) {
    if (wanted == Occupant::Nobody) return "Leave this seat empty.";
    if (wanted == Occupant::Person) {
        return choice.IsPerson() ? "Click to type another name." : "Seat a person here.";
    }
    if (!choice.IsComputer()) return "Seat a computer player here.";
    const RosterEntry& character = kRoster.at(choice.kind - kFirstCharacterKind);
    return std::string(character.name) + " " + std::string(character.surname) +
           ". Click for another computer player.";
}

// Unlike the hint of the button for a person, it says that the seat is empty now.
std::string PickedSeatHint(const SeatChoice& choice) {
    if (choice.IsEmpty()) return "An empty seat. Click it to seat a person.";
    return SeatHint(choice, OccupantOf(choice));
}

std::optional<std::string> NameObjection(const std::string& name, int seat, CurrentGame party) {
    // The party is a copy, so the caller's seat stays as it is. Without this step, a person who
    // retypes their own name, perhaps only in other letter case, would be told that it has a seat
    // already.
    party.seats.at(seat) = {};
    if (HasPerson(party, name)) return name + " has a seat already.";
    if (IsReservedName(name)) return "The house keeps the name " + name + '.';
    return std::nullopt;
}

std::optional<Notice> GameObjection(const GameEntry& game, const CurrentGame& party) {
    const std::vector<std::string> persons = PersonsOf(party);
    // This has to come first: all_of is true for an empty list, so an empty party would get the
    // notice about rounds played.
    if (persons.empty()) return Notice{"No person has a seat.", "Choose a seat and type a name."};
    const bool allBarred = std::ranges::all_of(persons, [&](const std::string& name) {
        const std::optional<PlayerStuff> record = FindPerson(name, party.tournament);
        // One person without a record, or with rounds left, is enough to let the whole party
        // through.
        return record && HasMetQuota(*record, party.tournament, game.id);
    });
    if (!allBarred) return std::nullopt;
    return Notice{"You have played all your rounds of this game.",
                  "Choose another, or set Tournament to None."};
}

}  // namespace tarrowyn::casino
