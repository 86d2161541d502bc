// Joins the linked game that the front end has prepared. Whatever fails, the game goes on alone.

#include "common/display/clocks.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "common/framework/upcalls.h"
#include "common/link/connection_lost.h"
#include "common/link/link.h"
#include "common/link/modem/hayes.h"
#include "common/link/network/network.h"
#include "common/link/stations.h"
#include "platform/files.h"

namespace tarrowyn {
namespace link {
namespace {

constexpr std::string_view kStartingNetwork = "Starting Network.";
// The slave's has a line feed at its end, which is not drawn but takes its width.
constexpr std::string_view kSlaveStartingNetwork = "Starting Network.\n";
constexpr std::string_view kWaitingForMembers = "Waiting for Members.";
constexpr std::string_view kGreetingSent = "Player Info Sent..";
constexpr std::string_view kBadConnection = "Bad Connection..Retry.";

constexpr int kMasterStartMs = 2000;
constexpr int kBeforeDiallingMs = 1000;

void TakePlace(LinkMode mode, int station, int stations) {
    gnetwork = mode;
    me = station;
    gnrplayers = stations;
    // The hand that was saved with the record is long over, and no business of the others.
    player[me].nrcards = 0;
}

void HandleNetMaster() {
    DisplayPrompt(kStartingNetwork);
    if (!ResetToken()) CloseLink(ExitStatus::Done);
    mydelay(kMasterStartMs);
    DisplayPrompt(kWaitingForMembers);
    for (int slave = 1; slave < gnrplayers; ++slave) {
        if (!SendNumber(slave, gnrplayers)) {
            DisplayPrompt(kConnectionLost);
            return;
        }
        DisplayPrompt(kGreetingSent);
    }
    SeatStations();
}

void HandleNetSlave() {
    DisplayPrompt(kSlaveStartingNetwork);
    if (!AwaitGreeting()) {
        DropLink(kLeader);
    } else if (!TradeRecords(Commentary::On)) {
        DisplayPrompt(kBadConnection);
    }
}

void IntNetwork() {
    const std::optional<Bytes> file = platform::ReadFile(kNetworkSetupPath);
    const std::optional<NetworkSetup> setup = file ? DecodeNetworkSetup(*file) : std::nullopt;
    if (!setup || !IsSeatedPerson(setup->station)) return;

    calibrate();
    TakePlace(setup->Mode(), setup->station, setup->stations);
    OpenNetwork(*setup);
    gnetwork == LinkMode::Master ? HandleNetMaster() : HandleNetSlave();
}

void StartModem(const ModemSetup& setup) {
    if (Modem_Init(setup.comport, setup.baudrate) != PortResult::Open) return;
    TakePlace(setup.mode, setup.Station(), kFewestStations);
    // A call that did not come about shows at the first packet, as a lost carrier.
    if (setup.mode == LinkMode::Caller) {
        mydelay(kBeforeDiallingMs);
        Go_DialMode(setup.phonenumber);
    } else {
        Go_AnswerMode();
    }
    TradeRecords(Commentary::Off);
}

void ResumeModem() {
    const std::optional<Bytes> file = platform::ReadFile(kModemSetupPath);
    const std::optional<ModemSetup> setup = file ? DecodeModemSetup(*file) : std::nullopt;
    if (setup && IsSeatedPerson(setup->Station())) StartModem(*setup);
}

}  // namespace
}  // namespace link

void StartLink() {
    link::IntNetwork();
    if (!link::IsLinked()) link::ResumeModem();
    // A modem that would not start has already been calibrated, and must not slow the game.
    if (!link::IsLinked()) {
        CloseLink(ExitStatus::Done);
        return;
    }
    // A seat without a station would keep all the others waiting. Its player sits this game out.
    for (int who = link::gnrplayers; who < kSeats; ++who) player[who] = {.chair = kNoChair};
}

}  // namespace tarrowyn
