#include "frontend/persons.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "common/framework/player_file.h"
#include "common/framework/screen_switch.h"
#include "platform/files.h"
#include "platform/session.h"

namespace tarrowyn::casino {
namespace {

char Capital(char letter) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

void Stake(PlayerStuff record, Tournament kind) {
    record.bank = kFirstStake;
    record.highestBank = std::max(record.highestBank, kFirstStake);
    if (!platform::ReplaceFile(PlayerFilePath(record.pname, kind),
                               Scramble(EncodePlayer(record)))) {
        throw std::runtime_error("cannot write " + platform::LastFileError());
    }
}

}  // namespace

std::string DefaultName() {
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
    return SameName(PlayerFilePath(name, Tournament::None), kParkedScreenPath);
}

std::optional<PlayerStuff> FindPerson(std::string_view name, Tournament kind) {
    std::optional<PlayerStuff> record = ReadPlayerFile(PlayerFilePath(name, kind));
    return record && SameName(record->pname, name) ? record : std::nullopt;
}

Admission Admit(const std::string& name, Tournament kind, const GameEntry& game) {
    if (const std::optional<PlayerStuff> record = FindPerson(name, kind)) {
        const bool broke = record->bank < game.minimumBet;
        if (broke) Stake(*record, kind);
        return {record->pname, broke};
    }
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
