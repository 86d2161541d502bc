/*
 * Finds, checks and stakes the persons' files in the home. Names are compared without regard to
 * letter case, and a record counts only if the name inside it agrees with the file it came from.
 * Admit looks a person up with FindPerson and writes through Stake, while DefaultName goes by the
 * files of the latest game.
 */
#include "frontend/persons.h"

#include <algorithm>
#include <cctype>

#include "common/framework/player_file.h"
#include "common/framework/screen_switch.h"
#include "frontend/failure.h"
#include "platform/files.h"
#include "platform/session.h"

namespace tarrowyn::casino {
namespace {

char Capital(char letter) {
    // The cast matters because toupper is undefined for negative values, which a plain char may
    // hold.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

void Stake(PlayerStuff record, Tournament kind) {
    record.bank = kFirstStake;
    // A fresh stake never lowers the highest bank: a record of 5000 stays, and one of 400 rises to
    // 1000.
    record.highestBank = std::max(record.highestBank, kFirstStake);
    WriteOrFail(PlayerFilePath(record.pname, kind), Scramble(EncodePlayer(record)),
                platform::Durability::Keep);
}

// The record in a file of the home, if that is a person's own, running or final.
std::optional<PlayerStuff> PersonIn(const std::string& fileName) {
    const std::string path = platform::HomePath(fileName);
    std::optional<PlayerStuff> record = ReadPlayerFile(path);
    if (!record || !IsDosBaseName(record->pname)) return std::nullopt;
    // A copy under another file name still holds a person's record, but its path is neither of
    // these two, so it is passed over.
    const bool own = SameName(path, PlayerFilePath(record->pname, record->tournament)) ||
                     SameName(path, FinalFilePath(record->pname, record->tournament));
    return own ? record : std::nullopt;
}

std::optional<PlayerStuff> LastToPlay() {
    // A game that ends saves its persons one after the other.
    constexpr std::chrono::seconds kOneTable{2};
    std::optional<PlayerStuff> last;
    std::optional<std::chrono::nanoseconds> youngest;
    for (const platform::HomeFile& file : platform::ListHome()) {
        // Stopping here relies on a list that runs from the youngest file to the oldest. If the
        // first person's file is 5 seconds old, one of 7 seconds still belongs to the same table,
        // and one of 8 ends the search.
        if (youngest && file.age - *youngest > kOneTable) break;
        const std::optional<PlayerStuff> record = PersonIn(file.name);
        if (!record) continue;
        if (!youngest) youngest = file.age;
        // Within one table the lowest nr wins, whichever file was written last.
        if (!last || record->nr < last->nr) last = record;
    }
    return last;
}

}  // namespace

std::string DefaultName() {
    if (const std::optional<PlayerStuff> last = LastToPlay()) return last->pname;
    // The login name is cut to length, then shortened from its end until it can name a file. If
    // nothing is left, or the name is reserved, "Player" takes its place.
    std::string name = platform::UserName().substr(0, kLongestBaseName);
    while (!name.empty() && !IsDosBaseName(name)) name.pop_back();
    if (name.empty() || IsReservedName(name)) return "Player";
    name.front() = Capital(name.front());
    return name;
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Capital, Capital);
}

bool IsReservedName(std::string_view name) {
    // Comparing whole paths keeps this true to wherever PlayerFilePath leads.
    return SameName(PlayerFilePath(name, Tournament::None), kParkedScreenPath);
}

std::optional<PlayerStuff> FindPerson(std::string_view name, Tournament kind) {
    std::optional<PlayerStuff> record = ReadPlayerFile(PlayerFilePath(name, kind));
    return record && SameName(record->pname, name) ? record : std::nullopt;
}

Admission Admit(const std::string& name, Tournament kind, Money minimumBet) {
    if (const std::optional<PlayerStuff> record = FindPerson(name, kind)) {
        // A bank equal to the minimum bet is enough: at a minimum of 100, a bank of 100 is kept
        // and one of 99 becomes 1000.
        const bool broke = record->bank < minimumBet;
        if (broke) Stake(*record, kind);
        return {record->pname, broke};
    }
    // A file that exists but gave no matching record is not overwritten, and the name is returned
    // as it was typed.
    if (!platform::FileExists(PlayerFilePath(name, kind))) {
        Stake({.pname = name,
               .fname = name,
               .human = true,
               .startBank = kFirstStake,
               .tournament = kind},
              kind);
    }
    return {name};
}

}  // namespace tarrowyn::casino
