// A game that is linked with other stations, and the files that tell its program so.
#pragma once

#include <optional>
#include <string>

#include "common/link/setup_files.h"

namespace tarrowyn::casino {

// At most one of the two; with neither, the game is played at this PC alone.
struct LinkChoice {
    std::optional<link::NetworkSetup> network;
    std::optional<link::ModemSetup> modem;
    // The modem's HOST:PORT.
    std::string line;

    int Seat() const { return network ? network->station : modem ? modem->Station() : 0; }
};

// The link's arguments as they were typed.
struct LinkArguments {
    std::optional<std::string> network;
    std::optional<int> station;
    std::optional<int> stations;
    std::optional<std::string> answer;  // empty without an address
    std::optional<std::string> dial;
};

// Throws a BadArgument.
LinkChoice ChooseLink(const LinkArguments& arguments);

// The set-up files of one game. Any that a game before has left are removed first, and these at the
// end. Throws a std::runtime_error when a file cannot be written.
class PreparedLink {
public:
    explicit PreparedLink(const LinkChoice& choice);
    PreparedLink(const PreparedLink&) = delete;
    PreparedLink& operator=(const PreparedLink&) = delete;
    ~PreparedLink();
};

}  // namespace tarrowyn::casino
