// The pictures and sheets that a game program loads, and the room that it has for each. Every game
// describes its own in its layout header; the asset generator checks the files against them.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace tarrowyn {

// A data file and the most bytes that it may have. An empty path means no file.
struct DataFile {
    std::string_view path;
    std::size_t bufferSize = 0;
};

inline constexpr std::array<std::string_view, 4> fontimgfilenames{
    "spr\\gxfont0.img", "spr\\gxfont1.img", "spr\\gxfont2.img", "spr\\gxfont3.img"};

struct ProgramFiles {
    // For the card games: backs, diamonds, clubs, hearts, spades, and the game's own images.
    std::array<DataFile, 6> cardSheets;
    DataFile chipSheet;
    std::array<std::size_t, 4> fontbufsizes{14000, 12000, 8000, 10000};
    // The picture that is kept in memory: a PCX table or a tall SCN cabinet.
    DataFile tablePicture;
    DataFile buttonSheet;
};

inline constexpr DataFile kChipSheet{"spr\\chips.img", 10000};

}  // namespace tarrowyn
