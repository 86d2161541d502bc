/*
 * Checks the IPX calls against real datagrams on a local UDP port. Each test reserves a port,
 * opens a socket and prepares the listen queue; sent messages then come back through
 * MessageToProcess, a direct listen or a second wire that plays another station. Delivery takes
 * time, so expected packets are polled for, and a packet that must not come is given time to
 * arrive first.
 */
#include <gmock/gmock.h>
#include <netinet/in.h>

#include <sstream>

#include "common/link/ipx/datagrams.h"
#include "platform/clock.h"
#include "platform/comms/ipx_wire.h"
#include "platform/comms/sockets.h"

#include "tests/support/script.h"

namespace tarrowyn::ipx {
namespace {

using namespace std::chrono_literals;
using platform::IpxUse;
using platform::IpxWire;
using testing::HasSubstr;

// Keeps a UDP port from the other tests that run meanwhile, for this one's broadcasts.
platform::Descriptor ReservePort() {
    platform::Descriptor socket = platform::NewSocket(AF_INET, SOCK_DGRAM);
    // The port is left at zero, so the system picks a free one; getsockname then tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(socket.Number(), reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(socket.Number(), reinterpret_cast<sockaddr*>(&address), &size);
    setenv("TARROWYN_IPX_PORT", std::to_string(ntohs(address.sin_port)).c_str(), 1);
    // The caller has to keep this descriptor, because the port is reserved for as long as it is
    // open.
    return socket;
}

// Polls until there is a result and lets the link work between two tries. There is no time limit,
// so it suits only things that are sure to come.
template <typename Poll>
auto Await(const Poll& poll) {
    for (;; KVRRelinquishControl()) {
        if (auto result = poll()) return *result;
    }
}

class IpxTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(KVRPresent());
        ASSERT_EQ(KVROpenSocket(socket), IpxCode::Success);
        own = *KVRGetInternetAddress(KVRObtainLocalConnectNum());
        ASSERT_TRUE(InitESRPtrs());
    }

    // Members are set up before SetUp runs, so the port is already in the environment when
    // KVRPresent is called.
    platform::Descriptor reservation = ReservePort();
    IpxSocket socket = 0x5A01;
    NWAddress own;
};

TEST_F(IpxTest, AnotherStationReceivesThePublishedHeaderAndTheData) {
    const IpxWire other = *IpxWire::Open();
    // Builds the packet byte by byte: a header of 30 bytes, the two data bytes, then zeros. The
    // length field 0x0240 is 576, the full padded size, not the 32 bytes in use.
    const auto expectPacketFor = [&](const IpxNode& node) {
        Bytes expected{0xFF, 0xFF, 0x02, 0x40, 0, 4, 0, 0, 0, 0};
        Append(expected, node);
        Append(expected, Bytes{0x12, 0x34, 0, 0, 0, 0});
        Append(expected, own.NodeAdr);
        Append(expected, Bytes{0x5A, 0x01, 'h', 'i'});
        expected.resize(576);
        EXPECT_EQ(Await([&] { return other.Receive(); }), expected);
    };
    EXPECT_TRUE(KVRSendMessage(0x1234, socket, {.NodeAdr = other.OwnNode()}, {'h', 'i'}));
    expectPacketFor(other.OwnNode());
    KVRBroadCast(0x1234, socket, {'h', 'i'});
    expectPacketFor(platform::kEveryNode);

    // A network number other than the own one, or a node outside this wire, makes the send return
    // false.
    EXPECT_FALSE(KVRSendMessage(0x1234, socket, {{0, 0, 0, 7}, other.OwnNode()}, {}));
    EXPECT_FALSE(KVRSendMessage(0x1234, socket, {.NodeAdr = {10, 0, 0, 1, 0, 53}}, {}));
}

TEST_F(IpxTest, EachListenQueuesOneDatagramOfItsSocketInOrder) {
    // The 9 is replaced by the number of the socket that was opened, which is why a listen on 9 is
    // refused below.
    IpxSocket second = 9;
    ASSERT_EQ(KVRDynamiclyOpenSocket(second), IpxCode::Success);
    EXPECT_EQ(KVROpenSocket(second), IpxCode::Failure);
    EXPECT_EQ(KVRListenWithESR(9), Listening::Refused);
    // Each listen takes one datagram: two are used up below and two are still posted when the
    // queue is taken down.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(KVRListenWithESR(socket), Listening::Posted);

    // Goes to the second socket, where no listen is posted, so it must not show up before 1 and 2.
    KVRSendMessage(second, socket, own, {9});
    for (const std::uint8_t n : {1, 2}) KVRSendMessage(socket, second, own, {n});
    for (const std::uint8_t n : {1, 2}) {
        const Message message = Await(MessageToProcess);
        EXPECT_EQ(message.data, Datagram{n});
        EXPECT_EQ(message.sender, own);
        EXPECT_EQ(message.senderSocket, second);
    }

    DestructESRPtrs(own, socket);
    KVRSendMessage(socket, second, own, {3});
    // Gives the datagram time to arrive, so that an empty queue means it was not taken.
    platform::Sleep(1s);
    EXPECT_FALSE(MessageToProcess());
}

TEST_F(IpxTest, TheRoutineIgnoresABlockThatIsNotOneOfTheQueuesListens) {
    ASSERT_EQ(KVRListenWithESR(socket), Listening::Posted);
    ECB stranger{.SocketNumber = socket};
    // The block was never posted by the queue. Calling the routine with it must neither produce a
    // message nor use up the real listen, which still takes the 5.
    ESR(stranger);
    EXPECT_FALSE(MessageToProcess());

    KVRSendMessage(socket, socket, own, {5});
    EXPECT_EQ(Await(MessageToProcess).data, Datagram{5});
}

TEST_F(IpxTest, AListenWithoutARoutineTakesADatagramOrTimesOut) {
    Datagram data{};
    const platform::Duration start = platform::Now();
    EXPECT_EQ(KVRListenNoESR(socket, data, 10), IpxCode::Cancelled);
    // The limit is in seconds: 10 seconds at about 18.2 ticks each are 182 ticks.
    EXPECT_NEAR((platform::Now() - start) / platform::kTick, 182, 1);

    // Sent before anyone listens, so the datagram has to wait at the socket, and a broadcast has
    // to reach its own sender too.
    KVRBroadCast(socket, socket, {7});
    EXPECT_EQ(KVRListenNoESR(socket, data, 3600), IpxCode::Success);
    EXPECT_EQ(data[0], 7);
    KVRCloseSocket(socket);
    EXPECT_EQ(KVRListenNoESR(socket, data, 10), IpxCode::Failure);
}

TEST_F(IpxTest, AScheduledEventComesOnTimeUnlessItIsCancelled) {
    // Static, because a routine without captures can still reach it; it is set to 0 separately so
    // that a repeated run starts afresh.
    static int events;
    events = 0;
    ECB kept{.EventServiceRoutine = [](ECB&) { ++events; }};
    ECB cancelled = kept;
    for (ECB* block : {&kept, &cancelled}) KVRSchedSpecialEvent(*block, 2);
    // Just before the two seconds are over, so neither event has come yet and one can still be
    // cancelled.
    platform::Sleep(1900ms);
    EXPECT_EQ(KVRCancelEvent(cancelled), IpxCode::Success);
    EXPECT_EQ(events, 0);
    platform::Sleep(200ms);
    EXPECT_EQ(events, 1);
    EXPECT_EQ(kept.InUseFlag, IpxUse::Free);

    const test::Script script;
    AnalyzeECB(cancelled);
    AnalyzeIPXHeader({.SourceSocket = 0x5A01});
    EXPECT_THAT(script.Output(), testing::AllOf(HasSubstr("9 CompletionCode: FC"),
                                                HasSubstr("12 UnionArea: 00000000"),
                                                HasSubstr("28 SourceSocket: 5A01")));
    // Every field of both published layouts, in order.
    std::vector<int> offsets;
    std::istringstream lines(script.Output());
    for (std::string line; std::getline(lines, line);) {
        // Collects the offset at the head of each field's line and skips headings. The second 0 in
        // the expected list is where the packet header follows the event block.
        if (!line.empty() && std::isdigit(line[0]) != 0) offsets.push_back(std::stoi(line));
    }
    EXPECT_THAT(offsets, testing::ElementsAre(0, 4, 8, 9, 10, 12, 16, 28, 34, 36, 42, 0, 2, 4, 5, 6,
                                              10, 16, 18, 22, 28));
}

}  // namespace
}  // namespace tarrowyn::ipx
