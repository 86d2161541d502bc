#include "common/link/stations.h"

#include <utility>

#include "common/display/clocks.h"
#include "common/framework/messages.h"
#include "common/framework/seats.h"
#include "common/framework/upcalls.h"
#include "common/link/link.h"
#include "common/link/modem/modem.h"
#include "common/link/modem/serial_driver.h"
#include "common/link/network/network.h"
#include "common/link/remote_record.h"
#include "platform/run_state.h"

namespace tarrowyn {
namespace link {
namespace {

constexpr std::string_view kMemberReceived = "Player Infomation Received";
constexpr std::string_view kMemberInformed = "Information Sent to Player";
constexpr std::string_view kSending = "Sending Information.";
constexpr std::string_view kSent = "Send Successful..";
constexpr std::string_view kReceived = "Information Received.";

using Seats = std::array<PlayerStuff, kSeats>;

std::array<bool, kSeats> letGo{};

template <typename Result>
Result DropLinkUnless(Result result, int station, OnFailure onFailure = OnFailure::DropLink) {
    if (!result && onFailure == OnFailure::DropLink) DropLink(station);
    return result;
}

void Say(Commentary commentary, std::string_view text) {
    if (commentary == Commentary::On) DisplayPrompt(text);
}

// The seat of a station that is not at the table.
const PlayerStuff kEmptySeat{.chair = kNoChair};

// What comes back as this station's own seat is read and thrown away. A slave hears from the
// master which of the others it has let go: their seats come without `ok`.
bool ReceiveSeat(int station, int who, Seats& seats, OnFailure onFailure = OnFailure::DropLink) {
    const std::optional<PlayerStuff> record = ReceiveRecord(station, who, who, onFailure);
    if (!record || who == me) return record.has_value();
    if (me != kLeader && who != kLeader && (!record->ok || letGo[who])) {
        letGo[who] = true;
        seats[who] = kEmptySeat;
    } else {
        seats[who] = *record;
        seats[who].ok = true;
    }
    return true;
}

// The station is told to leave, so that it cannot keep the others waiting later. It may have
// kept the token.
void LetGo(int station, Seats& seats) {
    letGo[station] = true;
    seats[station] = kEmptySeat;
    SendAway(station);
    if (!ResetToken()) DropLink(station);
}

bool SendSeats(int slave, const Seats& seats, OnFailure onFailure) {
    bool sent = true;
    for (int who = 0; who < gnrplayers && sent; ++who) {
        sent = SendRecord(slave, seats[who], onFailure);
    }
    return sent;
}

void TradeAsMaster(Seats& seats) {
    for (int slave = 1; slave < gnrplayers; ++slave) {
        if (!letGo[slave]) ReceiveSeat(slave, slave, seats);
    }
    for (int slave = 1; slave < gnrplayers; ++slave) {
        if (!letGo[slave]) SendSeats(slave, seats, OnFailure::DropLink);
    }
}

void TradeAsSlave(Seats& seats, Commentary commentary) {
    Say(commentary, kSending);
    if (SendRecord(kLeader, seats[me])) Say(commentary, kSent);
    for (int who = 0; who < gnrplayers; ++who) {
        if (ReceiveSeat(kLeader, who, seats)) Say(commentary, kReceived);
    }
}

void TradeByModem(Seats& seats) {
    const int peer = me == kLeader ? kAnswerer : kLeader;
    if (me == kLeader) SendRecord(peer, seats[me]);
    ReceiveSeat(peer, peer, seats);
    if (me != kLeader) SendRecord(peer, seats[me]);
}

}  // namespace

LinkMode gnetwork = LinkMode::None;
int me = kLeader;
int gnrplayers = 0;
const platform::RunState atStart(gnetwork, me, gnrplayers, letGo);

bool SendNumber(int station, int number, OnFailure onFailure) {
    if (!IsLinked()) return false;
    return DropLinkUnless(IsModem() ? mSendShort(number) : WriteShort(station, number), station,
                          onFailure);
}

std::optional<int> ReceiveNumber(int station, int lowest, int highest) {
    if (!IsLinked()) return std::nullopt;
    std::optional<int> number = IsModem() ? mReceiveShort() : ReadShort(station);
    if (number && (*number < lowest || *number > highest)) number.reset();
    return DropLinkUnless(number, station);
}

bool SendRecord(int station, const PlayerStuff& record, OnFailure onFailure) {
    if (!IsLinked()) return false;
    const Bytes bytes = EncodePlayer(record);
    return DropLinkUnless(IsModem() ? mSendBlock(bytes) : WriteBlock(station, bytes), station,
                          onFailure);
}

std::optional<PlayerStuff> ReceiveRecord(int station, int who, int slot, OnFailure onFailure) {
    if (!IsLinked()) return std::nullopt;
    const std::optional<Bytes> bytes = IsModem() ? mReceiveBlock() : ReadBlock(station);
    return DropLinkUnless(bytes ? DecodeRemoteRecord(*bytes, who, slot) : std::nullopt, station,
                          onFailure);
}

void DropLink(int station) {
    // A slave cannot tell whose fault it was. The seats that stay are played as computers.
    if (gnetwork != LinkMode::Slave) {
        player[station].ok = player[station].human = false;
        player[station].chair = kNoChair;
    }
    // For the others this station has left the table, and they need not wait for it.
    CloseLink(ExitStatus::Done);
}

bool TradeRecords(Commentary commentary) {
    Seats seats;
    std::copy_n(player.begin(), kSeats, seats.begin());
    if (gnetwork == LinkMode::Master) TradeAsMaster(seats);
    if (gnetwork == LinkMode::Slave) TradeAsSlave(seats, commentary);
    if (IsModem()) TradeByModem(seats);
    if (IsLinked()) std::ranges::copy(seats, player.begin());
    return IsLinked();
}

bool SeatStations() {
    Seats seats;
    std::copy_n(player.begin(), kSeats, seats.begin());
    for (int slave = 1; slave < gnrplayers && IsLinked(); ++slave) {
        if (ReceiveSeat(slave, slave, seats, OnFailure::Report)) {
            DisplayPrompt(kMemberReceived);
        } else {
            LetGo(slave, seats);
        }
    }
    // The slaves that have their seats would wait for one that is let go after all.
    bool heard = false;
    for (int slave = 1; slave < gnrplayers && IsLinked(); ++slave) {
        if (letGo[slave]) continue;
        if (SendSeats(slave, seats, heard ? OnFailure::DropLink : OnFailure::Report)) {
            heard = true;
            DisplayPrompt(kMemberInformed);
        } else if (IsLinked()) {
            LetGo(slave, seats);
        }
    }
    if (!heard) CloseLink(ExitStatus::Done);
    if (IsLinked()) std::ranges::copy(seats, player.begin());
    return IsLinked();
}

bool WasLetGo(int station) {
    return letGo[station];
}

}  // namespace link

void CloseLink(ExitStatus status) {
    const link::LinkMode mode = std::exchange(link::gnetwork, link::LinkMode::None);
    if (mode == link::LinkMode::Master || mode == link::LinkMode::Slave) link::CloseNetwork(status);
    link::Modem_Quit();
    // From now on the game is played alone, and nothing paces it.
    ForgetCalibration();
}

}  // namespace tarrowyn
