// The serial driver and the modem, on a real connection.

#include "common/link/modem/modem.h"

#include "common/display/clocks.h"
#include "common/framework/seats.h"
#include "common/link/link.h"
#include "common/link/modem/hayes.h"
#include "common/link/modem/packets.h"
#include "common/link/setup_files.h"
#include "platform/clock.h"
#include "platform/comms/line_address.h"
#include "tests/common/link/station_fixture.h"
#include "tests/common/link/telephone.h"

namespace tarrowyn::test {
namespace {

using namespace link;
using namespace std::chrono_literals;
using testing::ElementsAre;

class ModemTest : public StationTest {
protected:
    ModemTest() { platform::SetLineSetting(telephone.Address()); }

    // Waiting for a call looks at nothing but the carrier: the modem's words are all still there.
    void Connect() {
        // The call is queued as a step because Go_AnswerMode keeps this thread waiting until
        // somebody rings.
        Queue([this] { return telephone.Call(); });
        ASSERT_EQ(Modem_Init(1, 2400), PortResult::Open);
        ASSERT_TRUE(Go_AnswerMode());
        // The three OKs and the CONNECT are read out here, so that a test that goes on from
        // Connect finds its own bytes first.
        Bytes said;
        while (const auto byte = get_modem()) said.push_back(*byte);
        EXPECT_EQ(said, BytesOf("\r\nOK\r\n\r\nOK\r\n\r\nOK\r\n\r\nCONNECT\r\n"));
    }

    // What Hear() returns is added to heard, which is not emptied during a test. The count is a
    // running total: AwaitHearing(2) after AwaitHearing(1) asks for one byte more.
    bool HasHeard(std::size_t count) {
        Append(heard, telephone.Hear());
        return heard.size() >= count;
    }

    void AwaitHearing(std::size_t count) {
        while (!HasHeard(count)) platform::WaitForTick();
    }

    Telephone telephone;
    Bytes heard;
};

// Ports 0 and 5 lie just outside 1 to 4. The speeds are tried on port 4, so that the port cannot
// be what is refused.
TEST_F(ModemTest, ABadPortOrSpeedIsRefused) {
    EXPECT_EQ(Modem_Init(0, 2400), PortResult::BadPort);
    EXPECT_EQ(Modem_Init(5, 2400), PortResult::BadPort);
    EXPECT_EQ(Modem_Init(4, 0), PortResult::BadSpeed);
    EXPECT_EQ(Modem_Init(4, 38401), PortResult::BadSpeed);
}

TEST_F(ModemTest, AShortFiveOnTheWireAndEscWhileItAwaitsItsAnswer) {
    Connect();
    // Esc is queued behind this step, so it is not pressed until all eight bytes are out.
    Queue([this] { return HasHeard(8); });
    QueueKey("Esc");
    EXPECT_FALSE(mSendShort(5));
    EXPECT_THAT(heard, ElementsAre(0xFA, 0xCC, 0x02, 0x00, 0x0F, 0x00, 0x05, 0x00));
    EXPECT_FALSE(carrier());
}

TEST_F(ModemTest, TheModemsWordsAreNotTakenForTheFirstRecord) {
    // Connect would read the modem's words away, and here they must stand in the input ahead of
    // the packet.
    Queue([this] { return telephone.Call(); });
    Modem_Init(1, 2400);
    Go_AnswerMode();
    const Bytes record = EncodePlayer(Remote("Bo"));
    // 0xC1, 0x04 is the record's length, low byte first: 4 * 256 + 193 = 1217.
    Bytes packet{0xF9, 0xCC, 0xC1, 0x04};
    Append16(packet, calcchksum(record));
    Append(packet, record);
    telephone.Say(packet);

    EXPECT_EQ(mReceiveBlock(), record);
    AwaitHearing(12);
    // The acknowledgement repeats the packet's two checksum bytes and goes out twice, six bytes
    // each time, which makes the twelve awaited above.
    const std::uint8_t low = packet[4];
    const std::uint8_t high = packet[5];
    EXPECT_THAT(heard, ElementsAre(0xFE, 0xCC, 0, 0, low, high, 0xFE, 0xCC, 0, 0, low, high))
        << "and no repeat was asked for";
}

TEST_F(ModemTest, AFullRingSendsOneXoffAndLosesNothing) {
    Connect();
    Bytes flood(7000);
    // With a period of 251, a lost block of 256 bytes would shift the pattern by five and show in
    // the comparison.
    for (std::size_t i = 0; i < flood.size(); ++i) flood[i] = i % 251;
    telephone.Say(flood);
    AwaitHearing(1);
    // A second of reading nothing gives a second XOFF time to appear; the exact list 0x13, 0x11
    // then rules it out.
    platform::Sleep(1s);
    Bytes received{*get_modem()};
    AwaitHearing(2);
    EXPECT_THAT(heard, ElementsAre(0x13, 0x11));

    while (received.size() < flood.size()) {
        while (const auto byte = get_modem()) received.push_back(*byte);
        platform::WaitForTick();
    }
    EXPECT_EQ(received, flood);
}

TEST_F(ModemTest, ACarrierThatIsPulledInMidPacketDeliversNothing) {
    Connect();
    // The header promises 1217 bytes and three follow, so the result must be nothing rather than a
    // partial record.
    telephone.Say(Bytes{0xF9, 0xCC, 0xC1, 0x04, 0, 0, 1, 2, 3});
    telephone.HangUp();
    EXPECT_EQ(mReceiveBlock(), std::nullopt);
}

TEST_F(ModemTest, ACallGivesUpALineThatFallsSilentAfterHalfAnHourOrAtEsc) {
    // The first five of the eight bytes that carry a 5, so the receiver is left in mid packet.
    const Bytes halfAPacket{0xFA, 0xCC, 0x02, 0x00, 0x0F};
    struct Case {
        Bytes said;
        bool esc = false;
        bool send = false;
    };
    const std::vector<Case> cases{
        {{}}, {halfAPacket}, {{}, true}, {halfAPacket, true}, {{}, false, true}};
    for (const auto& [said, esc, send] : cases) {
        // Each case ends with the carrier gone, so the next one needs a connection of its own.
        Connect();
        telephone.Say(said);
        const platform::Duration start = platform::Now();
        if (esc) {
            Queue([start] { return platform::Now() > start + 1min; });
            QueueKey("Esc");
        }
        EXPECT_FALSE(send ? mSendShort(5) : mReceiveShort().has_value());
        const platform::Duration waited = platform::Now() - start;
        EXPECT_FALSE(carrier());
        if (esc) {
            EXPECT_THAT(waited, testing::AllOf(testing::Gt(1min), testing::Lt(1min + 1s)));
        } else {
            EXPECT_THAT(waited, testing::AllOf(testing::Gt(29min), testing::Lt(31min)));
        }
    }
}

TEST_F(ModemTest, TheCallerMayStartFirst) {
    Queue([this] {
        if (platform::Now() < 20s) return false;
        telephone.Answer();
        return true;
    });
    Modem_Init(1, 2400);
    EXPECT_FALSE(Go_DialMode(""));
    EXPECT_TRUE(Go_DialMode("9~5550100"));
    EXPECT_FALSE(StepsLeft());
}

TEST_F(ModemTest, ACallerWhomNobodyAnswersPlaysAloneAfter45Seconds) {
    home.Write("MODEM.DTA", EncodeSetup(ModemSetup{LinkMode::Caller, 1, 2400, "5550100"}));
    EXPECT_EQ(Play({Person("Ann"), Computer(0), Computer(1)}), Ending::Returned);
    // Seat 1 loses its computer although nobody came to take the seat, while the computer in seat
    // 2 plays on.
    EXPECT_FALSE(IsLinked() || player[1].ok);
    EXPECT_TRUE(player[0].ok && player[2].ok);
    EXPECT_THAT(platform::Now(), testing::AllOf(testing::Gt(45s), testing::Lt(55s)));
    // The game goes on at the pace of one played alone.
    const platform::Duration before = platform::Now();
    mydelay(1000);
    EXPECT_EQ(platform::Now(), before);
}

TEST_F(ModemTest, AnAnswererWaitsUntilEsc) {
    home.Write("MODEM.DTA", EncodeSetup(ModemSetup{LinkMode::Answerer, 1, 2400}));
    // Esc waits behind this step, so the answerer must hold out for five minutes first. Afterwards
    // a late call finds nobody answering.
    Queue([] { return platform::Now() > 5min; });
    QueueKey("Esc");
    EXPECT_EQ(Play({{}, Person("Ann")}), Ending::Returned);
    EXPECT_FALSE(IsLinked() || StepsLeft() || telephone.Call());
}

}  // namespace
}  // namespace tarrowyn::test
