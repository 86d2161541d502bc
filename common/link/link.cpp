// The stations form a star. The others talk to the leader, which passes on what it hears.
#include "common/link/link.h"

#include <vector>

#include "common/framework/seats.h"
#include "common/link/stations.h"

namespace tarrowyn::link {
namespace {

// The station by way of which this one hears from seat `who`.
int SourceOf(int who) {
    return me == kLeader ? who : kLeader;
}

// Sends what comes from seat `origin` to the stations that hear it from this one. The leader lets
// go of a station that fails only once the rest have had it too.
void PassOn(int origin, const auto& send) {
    if (!IsLinked()) return;
    if (me != kLeader) {
        if (origin == me) send(kLeader, OnFailure::DropLink);
        return;
    }
    std::vector<int> failed;
    for (int station = 1; station < gnrplayers; ++station) {
        if (station == origin || WasLetGo(station)) continue;
        if (!send(station, OnFailure::Report)) failed.push_back(station);
    }
    for (const int station : failed) DropLink(station);
}

void PassOnRecord(int origin, int slot) {
    PassOn(origin, [slot](int station, OnFailure onFailure) {
        return SendRecord(station, player[slot], onFailure);
    });
}

void PassOnNumber(int origin, int number) {
    PassOn(origin, [number](int station, OnFailure onFailure) {
        return SendNumber(station, number, onFailure);
    });
}

}  // namespace

bool IsLinked() {
    return gnetwork != LinkMode::None;
}

bool IsModem() {
    return gnetwork == LinkMode::Caller || gnetwork == LinkMode::Answerer;
}

bool IsRemoteSeat(int who) {
    return IsLinked() && who != me && who < gnrplayers && !WasLetGo(who);
}

void ShareRecord(int slot) {
    PassOnRecord(me, slot);
}

bool AwaitRecord(int who, int slot, const Belief& believable) {
    if (!IsRemoteSeat(who)) return false;
    const std::optional<PlayerStuff> record = ReceiveRecord(SourceOf(who), who, slot);
    if (record && believable && !believable(*record)) DropLink(SourceOf(who));
    if (!record || !IsLinked()) return false;
    player[slot] = *record;
    PassOnRecord(who, slot);
    return true;
}

void ShareNumber(int number) {
    PassOnNumber(me, number);
}

std::optional<int> AwaitNumber(int who, int lowest, int highest) {
    if (!IsRemoteSeat(who)) return std::nullopt;
    const std::optional<int> number = ReceiveNumber(SourceOf(who), lowest, highest);
    if (number) PassOnNumber(who, *number);
    return number;
}

void ExchangeRecords() {
    if (IsLinked()) TradeRecords(Commentary::Off);
}

bool IsLeader() {
    return !IsLinked() || me == kLeader;
}

int AgreeOnNumber(int own, int lowest, int highest) {
    if (!IsLeader()) return AwaitNumber(kLeader, lowest, highest).value_or(own);
    ShareNumber(own);
    return own;
}

}  // namespace tarrowyn::link
