#include "assets/characters/characters.h"

#include "assets/characters/character_record.h"
#include "common/framework/player_file.h"
#include "common/framework/roster.h"

namespace tarrowyn::assets {
namespace {

// No game saves a computer player, so each comes to every table with this bank.
PlayerStuff PlayerRecord(const RosterEntry& entry, Money bank) {
    PlayerStuff record;
    record.pname = record.fname = entry.name;
    record.lname = entry.surname;
    record.bank = record.startBank = record.highestBank = bank;
    return record;
}

}  // namespace

void MakeCharacters(Output& output) {
    // The records of the empty seat and of the persons are blank.
    Bytes records(kFirstCharacterKind * kCharacterRecordSize);
    for (const RosterEntry& entry : kRoster) {
        const Temperament& temperament = TemperamentOf(entry.name);
        Append(records, EncodeCharacter(temperament));
        output.Write(CharacterFilePath(entry.name),
                     Scramble(EncodePlayer(PlayerRecord(entry, temperament.bank))));
    }
    output.Write(charsfilename, records);
}

}  // namespace tarrowyn::assets
