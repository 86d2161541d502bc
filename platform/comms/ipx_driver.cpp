/*
 * Each request is a pointer to the caller's own block, kept in one list, and the block's InUseFlag
 * tells what it waits for. ListenForPacket and ScheduleEvent add to the list; Poll, which Install
 * registers as a device poll, completes the blocks when a packet comes or their time is up.
 * SendPacket completes its block before it returns. Completion and cancellation both go through
 * Release, but only completion calls the block's routine. A socket opens only after Install has
 * succeeded, and a block can listen only on an open socket.
 */
#include "platform/comms/ipx_driver.h"

#include <set>

#include "platform/comms/ipx_wire.h"
#include "platform/devices.h"
#include "platform/run_state.h"

namespace tarrowyn::platform::ipx {
namespace {

constexpr IpxSocket kFirstDynamicSocket = 0x4000;
constexpr std::uint16_t kNoCheckSum = 0xFFFF;
constexpr int kOwnConnection = 1;
constexpr std::chrono::milliseconds kTimeSlice{1};

struct Request {
    ECB* block = nullptr;
    Duration due{0};  // of a scheduled event
};

std::optional<IpxWire> wire;
std::set<IpxSocket> openSockets;
std::vector<Request> requests;  // oldest first
const RunReset atStart([] {
    wire.reset();
    openSockets.clear();
    requests.clear();
});

void Release(ECB& block, IpxCode code) {
    std::erase_if(requests, [&block](const Request& request) { return request.block == &block; });
    block.InUseFlag = IpxUse::Free;
    block.CompletionCode = code;
}

void Complete(ECB& block, IpxCode code) {
    // The release comes first, so that the routine may hand in the same block again. Afterwards,
    // it would erase the new request.
    Release(block, code);
    if (block.EventServiceRoutine != nullptr) block.EventServiceRoutine(block);
}

// The oldest block whose request meets the condition.
ECB* FindBlock(const auto& condition) {
    const auto found = std::ranges::find_if(requests, condition);
    return found != requests.end() ? found->block : nullptr;
}

std::span<std::span<std::uint8_t>> FragmentsOf(ECB& block) {
    // Keeps first() within the descriptors: a count of 5 is taken as 2, and -1 as 0.
    const int count = std::clamp<int>(block.FragmentCount, 0, block.FragmentDescriptor.size());
    return std::span(block.FragmentDescriptor).first(count);
}

// False when the fragments cannot hold it all.
bool Scatter(ByteView packet, ECB& block) {
    ByteReader reader(packet);
    for (const auto fragment : FragmentsOf(block)) {
        std::ranges::copy(reader.Take(fragment.size()), fragment.begin());
    }
    // With fragments of 30 and 100 bytes, a packet of 80 fills the first and half of the second;
    // one of 200 leaves 70 bytes unread, which makes this false.
    return reader.AtEnd();
}

void Deliver(ByteView packet) {
    const IPXHeader header = DecodeIpxHeader(packet);
    // A packet shorter than a header decodes to zeros at its end, so the check can follow the
    // decoding.
    if (packet.size() < kIpxHeaderBytes || header.Length != packet.size()) return;
    if (header.DestinationNode != kEveryNode && header.DestinationNode != wire->OwnNode()) return;
    ECB* const block = FindBlock([&header](const Request& request) {
        return request.block->InUseFlag == IpxUse::Listening &&
               request.block->SocketNumber == header.DestinationSocket;
    });
    if (block == nullptr) return;
    block->ImmediateAddress = header.SourceNode;
    // A packet that is too long still uses up the block, and leaves its beginning in the
    // fragments.
    Complete(*block, Scatter(packet, *block) ? IpxCode::Success : IpxCode::BadPacket);
}

void Poll() {
    while (const std::optional<Bytes> packet = wire->Receive()) Deliver(*packet);
    // Each completion is followed by a new search from the start, since the routine may add or
    // cancel requests and so move the list's elements.
    const auto isDue = [](const Request& request) {
        return request.block->InUseFlag == IpxUse::Scheduled && request.due <= Now();
    };
    while (ECB* const block = FindBlock(isDue)) Complete(*block, IpxCode::Success);
}

}  // namespace

bool Install() {
    if (!wire) wire = IpxWire::Open();
    if (wire) SetDevicePoll(Device::IpxDriver, Poll);
    return wire.has_value();
}

IpxCode OpenSocket(IpxSocket& socket) {
    if (!wire) return IpxCode::Failure;
    if (socket == 0) {
        // With 0x4000 and 0x4001 open, the caller gets 0x4002, written back through the reference.
        socket = kFirstDynamicSocket;
        while (openSockets.contains(socket)) ++socket;
    }
    return openSockets.insert(socket).second ? IpxCode::Success : IpxCode::Failure;
}

void CloseSocket(IpxSocket socket) {
    openSockets.erase(socket);
    // The loop ends because each cancelling takes its block off the list. CancelEvent does so only
    // while InUseFlag is not Free, so nobody but the driver may change the flag of a waiting
    // block.
    const auto isOnSocket = [socket](const Request& r) { return r.block->SocketNumber == socket; };
    while (ECB* const block = FindBlock(isOnSocket)) CancelEvent(*block);
}

std::optional<IpxNode> GetLocalTarget(const NWAddress& address) {
    if (!wire || address.NWNum != IpxNetwork{} || !IpxWire::Reaches(address.NodeAdr)) return {};
    return address.NodeAdr;
}

void SendPacket(ECB& block) {
    Bytes packet;
    // The fragments are joined first, as the header may be spread over more than one.
    for (const auto fragment : FragmentsOf(block)) Append(packet, fragment);
    if (!wire || packet.size() < kIpxHeaderBytes) {
        Complete(block, wire ? IpxCode::BadPacket : IpxCode::Failure);
        return;
    }
    IPXHeader header = DecodeIpxHeader(packet);
    header.CheckSum = kNoCheckSum;
    header.Length = packet.size();
    header.TransportControl = 0;
    header.SourceNetwork = {};
    header.SourceNode = wire->OwnNode();
    header.SourceSocket = block.SocketNumber;
    std::ranges::copy(EncodeIpxHeader(header), packet.begin());
    // The caller's fragments get the completed header too. The size is unchanged, so it fits.
    Scatter(packet, block);
    const bool sent = wire->Send(block.ImmediateAddress, packet);
    Complete(block, sent ? IpxCode::Success : IpxCode::Undeliverable);
}

IpxCode ListenForPacket(ECB& block) {
    // A refused block does not enter the list, and its routine is not called.
    if (!openSockets.contains(block.SocketNumber)) return block.CompletionCode = IpxCode::Failure;
    block.InUseFlag = IpxUse::Listening;
    requests.push_back({&block});
    return IpxCode::Success;
}

void ScheduleEvent(ECB& block, int ticks) {
    block.InUseFlag = IpxUse::Scheduled;
    // 18 ticks make it due 988,650 microseconds from now; the first Poll after that completes it.
    requests.push_back({&block, Now() + kTick * ticks});
}

IpxCode CancelEvent(ECB& block) {
    if (block.InUseFlag == IpxUse::Free) return IpxCode::Failure;
    Release(block, IpxCode::Cancelled);
    return IpxCode::Success;
}

std::uint16_t IntervalMarker() {
    // Differences must be taken in 16 bits: from 65,535 to 2 is 3 ticks.
    return static_cast<std::uint16_t>(Now() / kTick);
}

void RelinquishControl() {
    // Sleeping lets Poll run, so blocks can complete and their routines be called in here.
    Sleep(kTimeSlice);
}

int ConnectionNumber() {
    return wire ? kOwnConnection : 0;
}

std::optional<NWAddress> InternetAddress(int connection) {
    if (!wire || connection != kOwnConnection) return std::nullopt;
    return NWAddress{.NodeAdr = wire->OwnNode()};
}

}  // namespace tarrowyn::platform::ipx
