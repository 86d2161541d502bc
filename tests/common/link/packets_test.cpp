// The packet protocol on lines in memory, with a clock of their own.

#include "common/link/modem/packets.h"

#include <gmock/gmock.h>

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>

namespace tarrowyn::link {
namespace {

// The last two bytes of kFivePacket are this data. The pair 0x0F, 0 stands in both the packet and
// its acknowledgement, while the request for a repeat has zeros there and so fits no packet in
// particular.
const Bytes kFive{5, 0};
const Bytes kFivePacket{0xFA, 0xCC, 2, 0, 0x0F, 0, 5, 0};
const Bytes kFiveAcknowledged{0xFD, 0xCC, 0, 0, 0x0F, 0};
const Bytes kRepeat{0xFB, 0xCC, 0, 0, 0, 0};

Bytes operator+(Bytes a, const Bytes& b) {
    Append(a, b);
    return a;
}

// Bytes arrive at set times, and the carrier goes after a minute.
struct TimedLine : Line {
    // Bytes given the same time keep the order in which they were added, as a multimap promises
    // for equal keys. A whole packet can therefore arrive at one moment, and a later call with the
    // same time lands behind it.
    void Arrive(int time, const Bytes& bytes) {
        for (const std::uint8_t byte : bytes) coming.emplace(time, byte);
    }

    void Send(ByteView bytes) override { Append(sent, bytes); }
    // Looks only at the earliest byte and compares its time with `now`, which nothing but Pause
    // moves. Code that polls without pausing would never see a later byte.
    std::optional<std::uint8_t> Take() override {
        if (coming.empty() || coming.begin()->first > now) return std::nullopt;
        return coming.extract(coming.begin()).mapped();
    }
    void Pause(int ms) override { now += ms; }
    // This bounds each test: a wait for bytes that never come ends once the pauses add up to more
    // than `end`.
    bool Broken() override { return now > end; }

    int now = 0;
    int end = 60000;
    std::multimap<int, std::uint8_t> coming;
    Bytes sent;
};

class PacketTest : public testing::Test {
protected:
    TimedLine line;
    // Declared after `line`, because members are built in order and this one is handed the line.
    PacketExchange packets{line};
};

// The byte 0xFF counts as -1, which is 0xFFFF in sixteen bits.
TEST_F(PacketTest, TheChecksumTakesBytesAsSigned) {
    EXPECT_EQ(calcchksum(BytesOf("abc")), 0x0362);
    EXPECT_EQ(calcchksum(Bytes{0xFF}), 0xFFFF);
}

// Both acknowledgements answer the first Send. The second Send carries the same packet, so the
// bytes of the twin at 90 would fit it too, and it must still fail.
TEST_F(PacketTest, ALateTwinDoesNotAcknowledgeTheNextPacket) {
    line.Arrive(50, kFiveAcknowledged);
    line.Arrive(90, kFiveAcknowledged);
    EXPECT_TRUE(packets.Send(kShortPacket, kFive));
    EXPECT_FALSE(packets.Send(kShortPacket, kFive));
    EXPECT_EQ(line.sent, kFivePacket + kFivePacket) << "nor is a packet ever repeated unasked";
}

// The line brings FA CC FA CC 02 and so on. The first pair looks like a start, but the real header
// begins two bytes later, so the search has to resume inside what was already read.
TEST_F(PacketTest, AFalseStartDoesNotSwallowTheRealHeader) {
    line.Arrive(1, Bytes{0xFA, 0xCC} + kFivePacket);
    EXPECT_EQ(packets.Receive(kShortPacket), kFive);
    EXPECT_EQ(line.sent, kFiveAcknowledged + kFiveAcknowledged);
}

// Only one acknowledgement comes here, with the other end's packet right behind it. Send must
// succeed on that one, and the look for a second must leave the packet's bytes to Receive.
TEST_F(PacketTest, APacketThatFollowsALoneAcknowledgementIsKept) {
    line.Arrive(50, kFiveAcknowledged + kFivePacket);
    EXPECT_TRUE(packets.Send(kShortPacket, kFive));
    EXPECT_EQ(packets.Receive(kShortPacket), kFive);
}

// Ten seconds of plain silence bring no request. The stray bytes at 10000, whose second byte is CD
// and not CC, bring exactly one, sent before the real packet is acknowledged.
TEST_F(PacketTest, SilenceAsksForARepeatOnlyAfterStrays) {
    line.Arrive(10000, {0xFA, 0xCD, 2, 0, 0x0F, 0, 5, 0});
    line.Arrive(11300, kFivePacket);
    EXPECT_EQ(packets.Receive(kShortPacket), kFive);
    EXPECT_EQ(line.sent, kRepeat + kFiveAcknowledged + kFiveAcknowledged);
}

// The good packet stands right behind the 2500 strays and is lost with them. No second copy comes,
// so Receive fails when the line breaks after 1000 ms.
TEST_F(PacketTest, AFloodOfStraysIsThrownAwayAndAsksForARepeat) {
    line.Arrive(1, Bytes(2500, 'x') + kFivePacket);
    line.end = 1000;
    EXPECT_EQ(packets.Receive(kShortPacket), std::nullopt);
    EXPECT_EQ(line.sent, kRepeat);
}

// The request at 20 comes too soon to be an answer to the packet and is ignored; the one at 1000
// is obeyed. That makes two packets sent, where obeying both would make three.
TEST_F(PacketTest, ARequestIsObeyedUnlessItHasCrossedThePacket) {
    line.Arrive(20, kRepeat);
    line.Arrive(1000, kRepeat);
    line.Arrive(1100, kFiveAcknowledged + kFiveAcknowledged);
    EXPECT_TRUE(packets.Send(kShortPacket, kFive));
    EXPECT_EQ(line.sent, kFivePacket + kFivePacket);
}

// A short packet meets a Receive for a record, then another arrives where Send needs an
// acknowledgement. The last check shows that both failures came from the messages and not from a
// line that ran out of time.
TEST_F(PacketTest, AMessageOfTheWrongKindOrOutOfTurnIsAFailure) {
    line.Arrive(1, kFivePacket);
    line.Arrive(100, kFivePacket);
    EXPECT_EQ(packets.Receive(kRecordPacket), std::nullopt);
    EXPECT_FALSE(packets.Send(kShortPacket, kFive));
    EXPECT_FALSE(line.Broken());
}

// Two ends, each on a thread of its own. An end runs only as far ahead of the other as a byte
// takes to travel, so that every run is the same.
class NoisyCable {
public:
    class End : public Line {
    public:
        End(NoisyCable& cable, int side, unsigned seed)
            : cable_(cable), side_(side), noise_(seed) {}
        // Puts this clock at 40000 or beyond, so an end that is still talking never waits for one
        // that has left.
        ~End() override { cable_.Advance(side_, kPatienceMs); }

        void Send(ByteView bytes) override {
            // Most packets get through; the others have one byte changed or dropped.
            Bytes damaged(bytes.begin(), bytes.end());
            // The size is a divisor, so `bytes` must not be empty.
            const std::size_t place = noise_() % damaged.size();
            const unsigned fate = noise_() % 24;
            if (fate == 0) damaged.erase(damaged.begin() + place);
            // The mask lies between 1 and 255, never 0, so this fate always changes the byte.
            if (fate == 1) damaged[place] ^= 1 + noise_() % 255;
            for (const std::uint8_t byte : damaged) {
                cable_.Put(side_, byte);
                // Each byte takes a millisecond to send, even one that was damaged. The pause goes
                // through Advance, so a sender may block here until the other end catches up.
                Pause(1);
            }
        }
        std::optional<std::uint8_t> Take() override { return cable_.Take(side_); }
        void Pause(int ms) override { now_ = cable_.Advance(side_, ms); }
        bool Broken() override { return now_ >= kPatienceMs; }

    private:
        NoisyCable& cable_;
        int side_;
        int now_ = 0;
        std::minstd_rand noise_;
    };

private:
    static constexpr int kTravelMs = 60;
    static constexpr int kPatienceMs = 40000;

    // Returns once this clock is less than 60 ms ahead of the other: with clocks at 100 and 40 it
    // waits until the other reaches 41. A byte the other end sends from then on is due after this
    // clock's time, so Take cannot miss one because of how the threads were scheduled. The step of
    // kPatienceMs, used by ~End, never waits.
    int Advance(int side, int ms) {
        std::unique_lock lock(mutex_);
        clocks_[side] += ms;
        moved_.notify_all();
        moved_.wait(lock, [&] {
            return std::min(clocks_[side], kPatienceMs) < clocks_[1 - side] + kTravelMs ||
                   ms == kPatienceMs;
        });
        return clocks_[side];
    }

    void Put(int side, std::uint8_t byte) {
        const std::lock_guard lock(mutex_);
        // A side's clock never goes back, so due times rise along the queue and Take need only
        // look at the front.
        travelling_[1 - side].emplace_back(clocks_[side] + kTravelMs, byte);
    }

    std::optional<std::uint8_t> Take(int side) {
        const std::lock_guard lock(mutex_);
        auto& bytes = travelling_[side];
        if (bytes.empty() || bytes.front().first > clocks_[side]) return std::nullopt;
        const std::uint8_t byte = bytes.front().second;
        bytes.pop_front();
        return byte;
    }

    std::mutex mutex_;
    std::condition_variable moved_;
    std::array<int, 2> clocks_{};
    std::array<std::deque<std::pair<int, std::uint8_t>>, 2> travelling_;
};

constexpr int kMessages = 30;

// Both ends know the whole conversation. Gives how far this one came.
int Converse(NoisyCable& cable, int side, unsigned seed) {
    // Each end of each conversation gets its own noise. Without the 1, side 0 of conversation 0
    // would seed with 0, which minstd_rand turns into 1, the seed of side 1.
    NoisyCable::End end(cable, side, 2 * seed + side + 1);
    PacketExchange packets(end);
    // Both ends seed this alike and must draw in the same order: kind, data, then whose turn it
    // is. A draw made on one side only would put the two out of step for good.
    std::mt19937 conversation(seed);
    for (int n = 0; n < kMessages; ++n) {
        const PacketKind& kind = conversation() % 5 == 0 ? kRecordPacket : kShortPacket;
        Bytes data(kind.length);
        for (std::uint8_t& byte : data) byte = conversation();
        if (std::cmp_equal(conversation() % 2, side)) {
            if (!packets.Send(kind, data)) return n;
        } else {
            const std::optional<Bytes> received = packets.Receive(kind);
            if (!received) return n;
            EXPECT_EQ(*received, data) << "message " << n << " of conversation " << seed;
        }
    }
    return kMessages;
}

// Only the loss of both acknowledgements of one packet ends a conversation early.
TEST(NoisyLineTest, NoWrongValueIsEverDeliveredAndMostConversationsAreCompleted) {
    constexpr int kConversations = 40;
    int completed = 0;
    for (unsigned seed = 0; seed < kConversations; ++seed) {
        NoisyCable cable;
        int farEnd = 0;
        std::thread other([&] { farEnd = Converse(cable, 1, seed); });
        const int nearEnd = Converse(cable, 0, seed);
        // The join also makes farEnd ready to read, as the other thread writes it without a lock.
        other.join();
        completed += nearEnd == kMessages && farEnd == kMessages;
    }
    EXPECT_GE(completed, kConversations * 3 / 4);
}

}  // namespace
}  // namespace tarrowyn::link
