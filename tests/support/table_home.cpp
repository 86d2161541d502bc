/*
 * Puts player files and the current-game file into a temporary folder, and reads player files
 * back. Person and Computer only describe a guest; nothing reaches the disk until SeatPlayers
 * writes it. Game paths are DOS paths, so they are cut down to the bare file name. Player records
 * are encoded and then scrambled, and SavedPlayer undoes both in reverse.
 */
#include "tests/support/table_home.h"

#include <stdexcept>

#include "common/framework/player_file.h"
#include "common/framework/roster.h"

namespace tarrowyn::test {
namespace {

// Keeps what follows the last backslash. Without one, rfind gives npos, which wraps to 0 when 1 is
// added, and the whole name stays.
std::string NameInHome(std::string_view dosPath) {
    return std::string(dosPath.substr(dosPath.rfind('\\') + 1));
}

// The highest and the starting bank equal the present one, as for a player who has not yet won or
// lost.
PlayerStuff NewRecord(const std::string& name, Money bank) {
    return {.pname = name, .fname = name, .bank = bank, .highestBank = bank, .startBank = bank};
}

void WriteGuest(const TemporaryFolder& home, const SeatChoice& choice, PlayerStuff record,
                Tournament tournament) {
    // Only a person's record and file path depend on the tournament; a computer player's record
    // stays as it was given.
    if (choice.IsPerson()) record.tournament = tournament;
    const std::string path = choice.IsPerson() ? PlayerFilePath(choice.name, tournament)
                                               : CharacterFilePath(choice.name);
    home.Write(NameInHome(path), Scramble(EncodePlayer(record)));
}

}  // namespace

Guest Person(const std::string& name, Money bank) {
    return {{kFirstPersonKind, name}, NewRecord(name, bank)};
}

// Without a bank the guest has no record, so SeatPlayers leaves that character's file alone. An
// index outside the roster throws.
Guest Computer(int index, std::optional<Money> bank) {
    Guest guest{{kFirstCharacterKind + index, std::string(kRoster.at(index).name)}};
    if (bank) guest.record = NewRecord(guest.choice.name, *bank);
    return guest;
}

void SeatPlayers(const TemporaryFolder& home, const std::vector<Guest>& guests,
                 Tournament tournament) {
    CurrentGame game{.tournament = tournament};
    for (std::size_t who = 0; who < guests.size(); ++who) {
        const Guest& guest = guests[who];
        // The place in the list is the seat: the first guest sits at seat 0. One guest too many
        // throws before the current-game file is written.
        game.seats.at(who) = guest.choice;
        if (guest.record) WriteGuest(home, guest.choice, *guest.record, tournament);
    }
    home.Write(NameInHome(kCurrentGamePath), EncodeCurrentGame(game));
}

PlayerStuff SavedPlayer(const TemporaryFolder& home, const std::string& fileName) {
    const std::optional<Bytes> file = home.Read(fileName);
    // The size is checked before decoding, so a file cut short is reported rather than read as a
    // player.
    if (!file || file->size() != kPlayerRecordBytes) {
        throw std::runtime_error("no whole player file " + fileName);
    }
    return DecodePlayer(Unscramble(*file));
}

}  // namespace tarrowyn::test
