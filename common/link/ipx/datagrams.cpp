#include "common/link/ipx/datagrams.h"

#include <deque>
#include <list>
#include <new>
#include <utility>

#include "platform/clock.h"
#include "platform/run_state.h"

namespace tarrowyn::ipx {
namespace {

namespace driver = platform::ipx;

constexpr std::uint8_t kPacketExchange = 4;
constexpr int kTicksInTenSeconds = 182;
constexpr std::chrono::seconds kDriverSettling{1};

// A block with the buffers that it describes.
struct Packet {
    explicit Packet(IpxSocket own) {
        block.SocketNumber = own;
        block.FragmentDescriptor = {header, data};
        block.FragmentCount = block.FragmentDescriptor.size();
    }
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    ECB block;
    std::array<std::uint8_t, platform::kIpxHeaderBytes> header{};
    Datagram data{};
};

// The listens of the receive queue, and what they have received.
std::list<Packet> posted;
std::deque<Message> received;
const platform::RunReset atStart([] {
    posted.clear();
    received.clear();
});

int TicksIn(int seconds) {
    return seconds * kTicksInTenSeconds / 10;
}

void AwaitCompletion(const ECB& block) {
    while (block.InUseFlag != platform::IpxUse::Free) KVRRelinquishControl();
}

void Send(IpxSocket target, IpxSocket own, const NWAddress& address, const IpxNode& immediate,
          const Datagram& data) {
    const IPXHeader header{.PacketType = kPacketExchange,
                           .DestinationNetwork = address.NWNum,
                           .DestinationNode = address.NodeAdr,
                           .DestinationSocket = target};
    Packet packet(own);
    std::ranges::copy(EncodeIpxHeader(header), packet.header.begin());
    packet.data = data;
    packet.block.ImmediateAddress = immediate;
    KVRSendPacket(packet.block);
    AwaitCompletion(packet.block);
}

}  // namespace

bool KVRPresent() {
    if (!driver::Install()) return false;
    platform::Sleep(kDriverSettling);
    return true;
}

IpxCode KVROpenSocket(IpxSocket& socket) {
    return driver::OpenSocket(socket);
}

IpxCode KVRDynamiclyOpenSocket(IpxSocket& socket) {
    socket = 0;
    return KVROpenSocket(socket);
}

void KVRCloseSocket(IpxSocket socket) {
    driver::CloseSocket(socket);
}

std::optional<IpxNode> KVRGetLocalTarget(const NWAddress& address) {
    return driver::GetLocalTarget(address);
}

void KVRSendPacket(ECB& block) {
    driver::SendPacket(block);
}

bool KVRListenForPacket(ECB& block) {
    return driver::ListenForPacket(block) == IpxCode::Success;
}

void KVRSchedSpecialEvent(ECB& block, int seconds) {
    driver::ScheduleEvent(block, TicksIn(seconds));
}

IpxCode KVRCancelEvent(ECB& block) {
    return driver::CancelEvent(block);
}

std::uint16_t KVRClockTicks() {
    return driver::IntervalMarker();
}

void KVRRelinquishControl() {
    driver::RelinquishControl();
}

int KVRObtainLocalConnectNum() {
    return driver::ConnectionNumber();
}

std::optional<NWAddress> KVRGetInternetAddress(int connection) {
    return driver::InternetAddress(connection);
}

void KVRBroadCast(IpxSocket target, IpxSocket own, const Datagram& data) {
    Send(target, own, {.NodeAdr = platform::kEveryNode}, platform::kEveryNode, data);
}

bool KVRSendMessage(IpxSocket target, IpxSocket own, const NWAddress& address,
                    const Datagram& data) {
    const std::optional<IpxNode> immediate = KVRGetLocalTarget(address);
    if (immediate) Send(target, own, address, *immediate, data);
    return immediate.has_value();
}

IpxCode KVRListenNoESR(IpxSocket own, Datagram& data, int seconds) {
    Packet packet(own);
    KVRListenForPacket(packet.block);
    std::uint16_t marker = KVRClockTicks();
    for (int left = TicksIn(seconds);
         left > 0 && packet.block.InUseFlag != platform::IpxUse::Free;) {
        KVRRelinquishControl();
        const std::uint16_t before = std::exchange(marker, KVRClockTicks());
        left -= static_cast<std::uint16_t>(marker - before);
    }
    KVRCancelEvent(packet.block);
    if (packet.block.CompletionCode == IpxCode::Success) data = packet.data;
    return packet.block.CompletionCode;
}

// The queue takes memory only for the listens that are posted, so it cannot run short here.
bool InitESRPtrs() {
    for (Packet& packet : posted) KVRCancelEvent(packet.block);
    posted.clear();
    received.clear();
    return true;
}

void ESR(ECB& block) {
    const auto packet =
        std::ranges::find_if(posted, [&block](const Packet& p) { return &p.block == &block; });
    if (packet == posted.end()) return;
    const IPXHeader header = platform::DecodeIpxHeader(packet->header);
    received.push_back(
        {packet->data, {header.SourceNetwork, header.SourceNode}, header.SourceSocket});
    posted.erase(packet);
}

Listening KVRListenWithESR(IpxSocket own) {
    try {
        ECB& block = posted.emplace_back(own).block;
        block.EventServiceRoutine = ESR;
        if (KVRListenForPacket(block)) return Listening::Posted;
        posted.pop_back();
        return Listening::Refused;
    } catch (const std::bad_alloc&) {
        return Listening::NoMemory;
    }
}

std::optional<Message> MessageToProcess() {
    if (received.empty()) return std::nullopt;
    const Message message = received.front();
    received.pop_front();
    return message;
}

void DestructESRPtrs(const NWAddress& ownAddress, IpxSocket own) {
    do {
        KVRSendMessage(own, own, ownAddress, {});
        KVRRelinquishControl();
        KVRRelinquishControl();
    } while (MessageToProcess());
    InitESRPtrs();
}

}  // namespace tarrowyn::ipx
