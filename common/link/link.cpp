#include "common/link/link.h"

#include "common/framework/upcalls.h"

namespace tarrowyn {

void StartLink() {}
void CloseLink(ExitStatus /*status*/) {}

namespace link {

bool IsLinked() {
    return false;
}
bool IsModem() {
    return false;
}
bool IsRemoteSeat(int /*who*/) {
    return false;
}
void ShareRecord(int /*slot*/) {}
bool AwaitRecord(int /*who*/, int /*slot*/) {
    return false;
}
void ShareNumber(int /*number*/) {}
std::optional<int> AwaitNumber(int /*who*/, int /*lowest*/, int /*highest*/) {
    return {};
}
void ExchangeRecords() {}
bool IsLeader() {
    return true;
}
int AgreeOnNumber(int own, int /*lowest*/, int /*highest*/) {
    return own;
}

}  // namespace link
}  // namespace tarrowyn
