/*
 * Checks the link arguments and puts the resulting set-up on disk for a game. ChooseLink settles
 * on a network, a modem or neither, and refuses bad combinations before anything is written.
 * PreparedLink later writes the files that suit the choice and removes them when it is destroyed,
 * so it must live as long as the game runs.
 */
#include "frontend/link_choice.h"

#include "common/link/modem/serial_driver.h"
#include "common/link/network/token.h"
#include "frontend/failure.h"
#include "platform/comms/line_address.h"
#include "platform/comms/shared_file.h"
#include "platform/files.h"

namespace tarrowyn::casino {
namespace {

constexpr int kModemPort = 1;
// Every number leads to the line's address.
constexpr std::string_view kAnyNumber = "0";

// The number of stations is checked first because it bounds the station: with 3 stations, 0 to 2
// are accepted.
link::NetworkSetup ChooseNetwork(const std::string& directory, int station, int stations) {
    if (stations < link::kFewestStations || stations > kSeats) {
        throw BadArgument("--stations needs a number from 2 to 4");
    }
    if (station < 0 || station >= stations) {
        throw BadArgument("--station needs a number from 0 to " + std::to_string(stations - 1));
    }
    const std::optional<std::string> path = platform::SharedFolderPath(directory);
    if (!path) throw BadArgument("there is no directory \"" + directory + '"');
    // Tests the resolved path, which can be longer than what was typed, so a short relative name
    // may still be refused.
    if (!link::IsNetPath(*path)) {
        throw BadArgument("\"" + *path + "\" cannot be shared; its full name may have at most " +
                          std::to_string(link::kLongestNetPath) + " characters, and no spaces");
    }
    return {station, stations, *path};
}

LinkChoice ChooseModem(link::LinkMode mode, const std::string& line) {
    // Parsed only to check it; the text itself is kept and becomes the line setting later.
    if (!platform::ParseLineAddress(line)) {
        throw BadArgument("\"" + line + "\" is no address; use HOST:PORT, such as " +
                          std::string(platform::kDefaultLine));
    }
    const link::ModemSetup modem{mode, kModemPort, link::kFastestSpeed, std::string(kAnyNumber)};
    return {.modem = modem, .line = line};
}

void RemoveSetupFiles() {
    platform::RemoveFile(link::kNetworkSetupPath);
    platform::RemoveFile(link::kModemSetupPath);
}

void WriteSetupFile(std::string_view path, ByteView contents) {
    WriteOrFail(path, contents, platform::Durability::Scratch);
}

}  // namespace

LinkChoice ChooseLink(const LinkArguments& arguments) {
    // The names bind to the members of LinkArguments by position, so reordering that struct would
    // silently mix them up here.
    const auto& [network, station, stations, answer, dial] = arguments;
    if ((network && (answer || dial)) || (answer && dial)) {
        throw BadArgument("choose one of --network, --answer and --dial");
    }
    if (network && station && stations) {
        return {.network = ChooseNetwork(*network, *station, *stations)};
    }
    // Reached when the three are not all present, so any one of them is a mistake here, also
    // beside --dial or --answer.
    if (network || station || stations) {
        throw BadArgument("--network, --station and --stations go together");
    }
    if (dial) return ChooseModem(link::LinkMode::Caller, *dial);
    // Neither a network nor a modem: the game is played at this PC alone.
    if (!answer) return {};
    return ChooseModem(link::LinkMode::Answerer,
                       answer->empty() ? platform::LineSetting() : *answer);
}

PreparedLink::PreparedLink(const LinkChoice& choice) {
    // Done even when no link was chosen, or the program could take up the link of an earlier game.
    RemoveSetupFiles();
    if (choice.network) {
        if (!link::CreateTokenFile(choice.network->path)) {
            throw std::runtime_error("cannot write " + choice.network->path +
                                     std::string(link::kTokenFileName));
        }
        WriteSetupFile(link::kNetworkSetupPath, EncodeSetup(*choice.network));
    } else if (choice.modem) {
        platform::SetLineSetting(choice.line);
        WriteSetupFile(link::kModemSetupPath, EncodeSetup(*choice.modem));
    }
}

PreparedLink::~PreparedLink() {
    RemoveSetupFiles();
}

}  // namespace tarrowyn::casino
