// A mailbox holds two 16-bit numbers: its owner's while mail waits, and the status.
#include "common/link/network/mailbox.h"

#include <array>

#include "common/display/clocks.h"
#include "common/display/random.h"
#include "common/link/network/token.h"
#include "platform/comms/shared_file.h"

namespace tarrowyn::link {
namespace {

using platform::SharedFile;

constexpr std::array<std::string_view, kSeats> kMailboxNames{"mdata", "p1data", "p2data", "p3data"};
constexpr std::size_t kIdBytes = 2;
constexpr std::size_t kMailBytes = 4;

// Stations that leave together do not ask for a lock in step.
constexpr int kLongestJitterMs = 25;
constexpr int kLockAttempts = 100;

std::optional<SharedFile> OpenMailbox(const NetworkSetup& network, int station) {
    return SharedFile::Open(network.path + std::string(kMailboxNames[station]),
                            SharedFile::IfMissing::Create);
}

void MarkAsRead(const SharedFile& mailbox) {
    Bytes id;
    Append16(id, kNobody);
    mailbox.Write(id);
}

void Post(const SharedFile& mailbox, int station, ExitStatus status) {
    Bytes mail;
    Append16(mail, station);
    Append16(mail, static_cast<int>(status));
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        mydelay(randomer(kLongestJitterMs) + 1);
        if (!mailbox.TryLock(kIdBytes)) continue;
        mailbox.Write(mail);
        mailbox.Unlock(kIdBytes);
        return;
    }
}

}  // namespace

void ClearMailbox(const NetworkSetup& network) {
    TakeMail(network);
}

std::optional<ExitStatus> TakeMail(const NetworkSetup& network) {
    const std::optional<SharedFile> mailbox = OpenMailbox(network, network.station);
    if (!mailbox) return std::nullopt;
    const Bytes mail = mailbox->Read(kMailBytes);
    ByteReader reader(mail);
    if (mail.size() < kMailBytes || reader.I16() != network.station) return std::nullopt;
    MarkAsRead(*mailbox);
    return static_cast<ExitStatus>(reader.I16());
}

void PostFarewells(const NetworkSetup& network, ExitStatus status) {
    for (int station = 0; station < network.stations; ++station) {
        if (station == network.station) continue;
        if (const auto mailbox = OpenMailbox(network, station)) Post(*mailbox, station, status);
    }
}

}  // namespace tarrowyn::link
