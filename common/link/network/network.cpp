#include "common/link/network/network.h"

#include <functional>

#include "common/display/clocks.h"
#include "common/framework/bookkeeping.h"
#include "common/framework/messages.h"
#include "common/link/connection_lost.h"
#include "common/link/escape.h"
#include "common/link/network/mailbox.h"
#include "common/link/network/token.h"
#include "platform/comms/shared_file.h"
#include "platform/run_state.h"

namespace tarrowyn::link {
namespace {

using platform::SharedFile;
using platform::SharedFolder;

constexpr std::string_view kWaitingForPlayer = "Waiting for player";

// The pauses, in milliseconds. Most grow with the station's number, so that the master polls
// fastest and the slaves do not poll in step.
constexpr int kShortestPause = 10;
constexpr int kStagger = 20;
constexpr int kReaderStagger = 40;
constexpr int kSlaveReadsAfter = 15;
constexpr int kAfterHandOver = 100;
constexpr int kWriterReopens = 5;

struct Pace {
    int beforeLock = 0;
    int afterMiss = 0;
    // Before the token file is opened again, after it would not open; nothing for a random pause.
    std::optional<int> beforeReopen;
    int afterTimeOut = 0;
};

enum class Turn { Missed, HandedOver, Done, Failed };

// The master, while it seats the stations, puts a token in place of what has its name and is
// none; it writes over nothing but a token.
enum class Opening { AsFound, Remaking };

// What a station does with the token while it holds the lock.
using Action = std::function<Turn(const SharedFile&, const std::optional<Token>&)>;

NetworkSetup network;
// Opened once, so that nothing that is later moved or linked under its name is followed.
SharedFolder folder;
bool tableHasEnded = false;
// A slave that has had a greeting but has not yet answered. The greeting may have been a leftover,
// and then the master's own is still to come.
bool joining = false;
const platform::RunState atStart(network, folder, tableHasEnded, joining);

int Staggered(int step = kStagger) {
    return network.station * step + kShortestPause;
}

bool IsMaster() {
    return network.station == kLeader;
}

bool IsOwnTurn(const std::optional<Token>& token) {
    return token && (token->id == network.station || (IsMaster() && token->id == kNobody));
}

bool HoldsMessage(const Token& token) {
    return token.id != kNobody && token.type != MessageType::None;
}

bool IsGreeting(const Token& token) {
    return token.type == MessageType::Short && token.value == network.stations;
}

Turn Put(const SharedFile& file, const Token& token, Turn outcome) {
    return file.Write(EncodeToken(token)) ? outcome : Turn::Failed;
}

Pace WritersPace(int beforeLock) {
    return {beforeLock, Staggered(), kWriterReopens, kShortestPause};
}

// Another station has left, and so the table ends here too, with the stakes of the round back.
void EndIfAnotherHasLeft() {
    if (!CheckForQuit(folder, network)) return;
    tableHasEnded = true;
    CallOffRound();
    ShowConnectionLost();
    goodbye(ExitStatus::LinkLost);
}

// The file is opened anew each time, which makes a file server show its latest state.
std::optional<SharedFile> OpenToken(const Pace& pace, bool reopening, Opening opening) {
    if (reopening) mydelay(pace.beforeReopen.value_or(RandomPause()));
    auto refusal = SharedFile::Refusal::Missing;
    std::optional<SharedFile> file = OpenTokenFile(folder, &refusal);
    if (opening == Opening::AsFound || (file && ReadsAsToken(*file))) return file;
    // A token that is missing, as before the front end has made it, or that will not open at all,
    // is waited for.
    if (!file && refusal != SharedFile::Refusal::NotOne) return std::nullopt;
    return MakeTokenFileAnew(folder);
}

Turn Attempt(const std::optional<SharedFile>& file, const Pace& pace,
             bool (*wanted)(const std::optional<Token>&), const Action& action) {
    // Without the lock this is only a hint.
    const bool promising = file && wanted(DecodeToken(file->Read(kTokenBytes)));
    mydelay(pace.beforeLock);
    if (!promising || !file->TryLock(kTokenBytes)) return Turn::Missed;

    const std::optional<Token> token = DecodeToken(file->Read(kTokenBytes));
    const Turn turn = wanted(token) ? action(*file, token) : Turn::Missed;
    file->Unlock(kTokenBytes);
    return turn;
}

bool AwaitTurn(const Pace& pace, bool (*wanted)(const std::optional<Token>&), const Action& action,
               Opening opening = Opening::AsFound) {
    bool opened = true;
    for (cclok = kPatienceTicks; cclok > 0;) {
        if (EscPressed()) goodbye(ExitStatus::Quit);
        EndIfAnotherHasLeft();
        mydelay(Staggered());
        const std::optional<SharedFile> file = OpenToken(pace, !opened, opening);
        opened = file.has_value();
        const Turn turn = Attempt(file, pace, wanted, action);
        if (turn == Turn::Done || turn == Turn::Failed) return turn == Turn::Done;
        mydelay(turn == Turn::HandedOver ? kAfterHandOver : pace.afterMiss);
    }
    mydelay(pace.afterTimeOut);
    return false;
}

bool WriteNet(const Token& message, int beforeLock, int beforeWrite = 0) {
    return AwaitTurn(WritersPace(beforeLock), IsOwnTurn, [&](const auto& file, const auto& token) {
        if (joining && IsGreeting(*token)) return Put(file, {}, Turn::Missed);
        if (HoldsMessage(*token)) return Turn::Failed;
        mydelay(beforeWrite);
        return Put(file, message, Turn::Done);
    });
}

std::optional<Token> ReadNet(int who) {
    if (!IsMaster()) mydelay(kSlaveReadsAfter);
    DisplayPrompt(kWaitingForPlayer);
    std::optional<Token> message;
    const Pace pace{.beforeLock = Staggered(), .afterMiss = Staggered(kReaderStagger)};
    const bool read = AwaitTurn(pace, IsOwnTurn, [&](const auto& file, const auto& token) {
        if (!HoldsMessage(*token)) {
            return IsMaster() ? Put(file, {.id = who}, Turn::HandedOver) : Turn::Missed;
        }
        message = token;
        return Put(file, {}, Turn::Done);
    });
    return read ? message : std::nullopt;
}

}  // namespace

void OpenNetwork(const NetworkSetup& setup) {
    network = setup;
    folder = SharedFolder::Open(network.path);
    tableHasEnded = joining = false;
    // Nobody could ever meet this station there.
    if (!folder) {
        CannotStart("Cannot open the shared directory \"" + network.path +
                    "\": " + folder.WhyNot());
    }
    ClearMailbox(folder, network);
}

void CloseNetwork(ExitStatus status) {
    if (!tableHasEnded) PostFarewells(folder, network, status);
}

bool ResetToken() {
    const auto whatever = [](const std::optional<Token>&) { return true; };
    const auto free = [](const auto& file, const auto&) {
        return file.Write(FreeTokenFile()) ? Turn::Done : Turn::Failed;
    };
    return AwaitTurn(WritersPace(kShortestPause), whatever, free, Opening::Remaking);
}

void SendAway(int station) {
    PostFarewell(folder, station, ExitStatus::Done);
}

bool AwaitGreeting() {
    while (const std::optional<Token> message = ReadNet(kLeader)) {
        joining = IsGreeting(*message);
        if (joining) return true;
    }
    return false;
}

bool WriteShort(int who, int value) {
    return WriteNet({.id = who, .type = MessageType::Short, .value = value}, kShortestPause);
}

bool WriteBlock(int who, ByteView record) {
    const Token message{
        .id = who, .type = MessageType::Record, .record = {record.begin(), record.end()}};
    const bool written = WriteNet(message, Staggered(), kShortestPause);
    joining = false;
    if (written) mydelay(Staggered());
    return written;
}

std::optional<int> ReadShort(int who) {
    const std::optional<Token> message = ReadNet(who);
    if (!message || message->type != MessageType::Short) return std::nullopt;
    return message->value;
}

std::optional<Bytes> ReadBlock(int who) {
    const std::optional<Token> message = ReadNet(who);
    if (!message || message->type != MessageType::Record) return std::nullopt;
    return message->record;
}

}  // namespace tarrowyn::link
