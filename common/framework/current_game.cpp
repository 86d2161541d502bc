/*
 * Writes and reads the current game as text: a line of kind letters, a line for each name, then
 * the tournament's letter. Kind 5, for instance, is written as E.
 */
#include "common/framework/current_game.h"

#include <sstream>

#include "common/framework/player_file.h"

namespace tarrowyn {
namespace {

// Kinds are written as letters, from this one for 0.
constexpr char kKindZero = '@';
// Every seat needs a word, an empty one too.
constexpr std::string_view kNobody = "-";

char LetterOf(int kind) {
    return static_cast<char>(kKindZero + kind);
}

}  // namespace

Bytes EncodeCurrentGame(const CurrentGame& game) {
    std::string text;
    for (const SeatChoice& seat : game.seats) text += LetterOf(seat.kind);
    text += '\n';
    for (const SeatChoice& seat : game.seats) {
        text += seat.IsEmpty() ? kNobody : seat.name;
        text += '\n';
    }
    text += LetterOf(static_cast<int>(game.tournament));
    return BytesOf(text);
}

std::optional<CurrentGame> DecodeCurrentGame(ByteView bytes) {
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    CurrentGame game;
    for (SeatChoice& seat : game.seats) {
        // At the end of the text get() returns a negative value, which falls below kEmptySeat, so
        // a file that is too short is turned down.
        seat.kind = text.get() - kKindZero;
        if (seat.kind < kEmptySeat || seat.kind > kLastCharacterKind) return std::nullopt;
    }
    for (SeatChoice& seat : game.seats) {
        // The word is read for an empty seat too, or the later names would shift by a seat.
        text >> seat.name;
        if (seat.IsEmpty()) {
            seat.name.clear();
        } else if (!IsDosBaseName(seat.name)) {
            return std::nullopt;
        }
    }
    // std::ws passes the line break after the last name, which get() would otherwise take for the
    // letter.
    const int kind = (text >> std::ws).get() - kKindZero;
    if (kind < 0 || kind > static_cast<int>(Tournament::Blackjack)) return std::nullopt;
    game.tournament = static_cast<Tournament>(kind);
    return game;
}

}  // namespace tarrowyn
