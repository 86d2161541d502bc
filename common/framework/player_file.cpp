/*
 * Turns player names into paths, and records into files and back. Writing encodes and then
 * scrambles; reading cuts to the record's size, unscrambles, decodes and confines, so that a
 * caller gets counts and indexes it can use in arrays.
 */
#include "common/framework/player_file.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/files.h"

namespace tarrowyn {
namespace {

constexpr std::string_view kSignsInNames = "!#$%&'()-@^_{}~";

struct Extensions {
    std::string_view running;
    std::string_view final;
};

Extensions ExtensionsOf(Tournament kind) {
    switch (kind) {
        // Without a tournament the final extension is empty, so FinalFilePath gives the bare name.
        case Tournament::None: return {".DAT", ""};
        case Tournament::Grand: return {".WYR", ".WYF"};
        case Tournament::Slots: return {".SLT", ".SLF"};
        case Tournament::VideoPoker: return {".PLT", ".PLF"};
        case Tournament::Blackjack: return {".BJT", ".BJF"};
    }
    return {};
}

std::string PathOf(std::string_view name, std::string_view extension) {
    return platform::HomePath(name).append(extension);
}

bool IsNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           kSignsInNames.find(c) != std::string_view::npos;
}

}  // namespace

bool IsDosBaseName(std::string_view name) {
    return !name.empty() && name.size() <= kLongestBaseName &&
           std::ranges::all_of(name, IsNameCharacter);
}

std::string PlayerFilePath(std::string_view name, Tournament kind) {
    return PathOf(name, ExtensionsOf(kind).running);
}

std::string FinalFilePath(std::string_view name, Tournament kind) {
    return PathOf(name, ExtensionsOf(kind).final);
}

std::optional<PlayerStuff> ReadPlayerFile(std::string_view path) {
    std::optional<Bytes> stored = platform::ReadFile(path);
    if (!stored || stored->empty()) return std::nullopt;
    // The cut comes before Unscramble, which starts from the last byte it is given. A short file
    // keeps its size here, and decoding puts zeros for what is missing.
    stored->resize(std::min(stored->size(), kPlayerRecordBytes));
    PlayerStuff record = DecodePlayer(Unscramble(*stored));
    // The result is ignored: a value out of range is corrected silently and does not reject the
    // file.
    ConfineToRanges(record);
    return record;
}

bool WritePlayerFile(std::string_view path, const PlayerStuff& record) {
    if (platform::ReplaceFile(path, Scramble(EncodePlayer(record)))) return true;
    platform::Warn("Could not save " + record.pname + ": " + platform::LastFileError());
    return false;
}

}  // namespace tarrowyn
