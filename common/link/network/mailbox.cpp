// A mailbox holds two 16-bit numbers: its owner's while mail waits, and the status.
#include "common/link/network/mailbox.h"

#include <algorithm>
#include <array>

#include "common/display/clocks.h"
#include "common/display/random.h"
#include "common/link/network/token.h"
#include "platform/comms/shared_file.h"

namespace tarrowyn::link {
namespace {

using platform::SharedFile;
using platform::SharedFolder;
using Refusal = platform::SharedFile::Refusal;

constexpr std::array<std::string_view, kSeats> kMailboxNames{"mdata", "p1data", "p2data", "p3data"};
constexpr std::size_t kIdBytes = 2;
constexpr std::size_t kMailBytes = 4;

constexpr int kLongestRandomPause = 25;
constexpr int kLockAttempts = 100;
constexpr int kLooks = 2;
// A station looks into its mailbox at one call in so many.
constexpr int kLookEvery = 4;

// Open between looks, as long as it opens at all.
std::optional<SharedFile> ownMailbox;

Bytes Mail(int to, ExitStatus status) {
    Bytes mail;
    Append16(mail, to);
    Append16(mail, static_cast<int>(status));
    return mail;
}

bool IsExitStatus(int code) {
    using enum ExitStatus;
    return std::ranges::any_of(
        std::array{Quit, Done, TournamentOver, LinkLost},
        [code](ExitStatus status) { return static_cast<int>(status) == code; });
}

// The station's mailbox, if what has its name is one: it holds mail for the station, or none.
std::optional<SharedFile> OpenMailbox(const SharedFolder& folder, int station, Refusal& refusal) {
    std::optional<SharedFile> mailbox =
        SharedFile::Open(folder, kMailboxNames[station], kMailBytes, &refusal);
    if (!mailbox) return std::nullopt;
    const Bytes mail = mailbox->Read(kMailBytes);
    ByteReader reader(mail);
    const int id = reader.I16();
    if ((id == station || id == kNobody) && IsExitStatus(reader.I16()) && !reader.Overrun()) {
        return mailbox;
    }
    refusal = Refusal::NotOne;
    return std::nullopt;
}

// This station's own, made anew in place of whatever has its name and is none. That may be a second
// name of a file elsewhere, so only the name is taken away.
std::optional<SharedFile> OpenOwnMailbox(const SharedFolder& folder, int station) {
    auto refusal = Refusal::Missing;
    std::optional<SharedFile> mailbox = OpenMailbox(folder, station, refusal);
    if (!mailbox && refusal == Refusal::NotOne) {
        // Another station may be making it this moment, with mail in it.
        mydelay(RandomPause());
        mailbox = OpenMailbox(folder, station, refusal);
    }
    if (mailbox || refusal == Refusal::Unopened) return mailbox;
    folder.Remove(kMailboxNames[station]);
    return SharedFile::Create(folder, kMailboxNames[station], Mail(kNobody, ExitStatus::Done));
}

void MarkAsRead(const SharedFile& mailbox) {
    Bytes id;
    Append16(id, kNobody);
    mailbox.Write(id);
}

void Post(const SharedFile& mailbox, const Bytes& mail) {
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        mydelay(RandomPause());
        if (!mailbox.TryLock(kIdBytes)) continue;
        mailbox.Write(mail);
        mailbox.Unlock(kIdBytes);
        return;
    }
}

std::optional<ExitStatus> TakeMail(const SharedFile& mailbox, int station) {
    const Bytes mail = mailbox.Read(kMailBytes);
    ByteReader reader(mail);
    if (mail.size() < kMailBytes || reader.I16() != station) return std::nullopt;
    MarkAsRead(mailbox);
    return static_cast<ExitStatus>(reader.I16());
}

}  // namespace

int RandomPause() {
    return randomer(kLongestRandomPause) + 1;
}

void ClearMailbox(const SharedFolder& folder, const NetworkSetup& network) {
    ownMailbox = OpenOwnMailbox(folder, network.station);
    if (ownMailbox) TakeMail(*ownMailbox, network.station);
}

std::optional<ExitStatus> CheckForQuit(const SharedFolder& folder, const NetworkSetup& network) {
    if (randomer(kLookEvery) != 0) return std::nullopt;
    if (!ownMailbox) {
        mydelay(RandomPause());
        ownMailbox = OpenOwnMailbox(folder, network.station);
        if (!ownMailbox) return std::nullopt;
    }
    mydelay(RandomPause());
    const std::optional<ExitStatus> status = TakeMail(*ownMailbox, network.station);
    if (status) ownMailbox.reset();
    return status;
}

void PostFarewells(const SharedFolder& folder, const NetworkSetup& network, ExitStatus status) {
    for (int station = 0; station < network.stations; ++station) {
        if (station != network.station) PostFarewell(folder, station, status);
    }
}

void PostFarewell(const SharedFolder& folder, int station, ExitStatus status) {
    const Bytes mail = Mail(station, status);
    // A mailbox is made empty and then written, so one that is not one, or that another station
    // has just made, is looked at once more.
    for (int look = 0; look < kLooks; ++look) {
        auto refusal = Refusal::Missing;
        if (const std::optional<SharedFile> mailbox = OpenMailbox(folder, station, refusal)) {
            Post(*mailbox, mail);
            return;
        }
        if (refusal == Refusal::Unopened) return;
        // As every post, this begins with a pause.
        mydelay(RandomPause());
        if (refusal == Refusal::Missing &&
            SharedFile::Create(folder, kMailboxNames[station], mail)) {
            return;
        }
    }
}

}  // namespace tarrowyn::link
