// What a linked game is told by the front end, and by the other stations.
#include "common/display/cards.h"
#include "common/link/modem/packets.h"
#include "common/link/network/token.h"
#include "common/link/remote_record.h"
#include "common/link/setup_files.h"
#include "platform/comms/ipx_header.h"
#include "platform/comms/line_address.h"
#include "tests/fuzz/fuzzers.h"

namespace tarrowyn::test {
namespace {

using namespace link;

// The seeds are of different kinds, but ReadSetUp hands any input to all three of its parsers. The
// last one, a bare address, is for ParseLineAddress.
Seeds SetUpFiles() {
    return {EncodeSetup(NetworkSetup{1, 3, "/srv/casino/"}),
            EncodeSetup(ModemSetup{LinkMode::Caller, 1, 9600, "555~0100"}),
            EncodeSetup(ModemSetup{LinkMode::Answerer, 2, 2400}), BytesOf("[::1]:2323")};
}

void ReadSetUp(ByteView input) {
    if (const std::optional<NetworkSetup> setup = DecodeNetworkSetup(input)) {
        // Stations count from 0, so station 1 of 3 is the second one. The number of stations may
        // not exceed the seats.
        Require(
            0 <= setup->station && setup->station < setup->stations && setup->stations <= kSeats,
            "a station has a seat");
        Require(DecodeNetworkSetup(EncodeSetup(*setup)) == setup, "it reads back");
    }
    if (const std::optional<ModemSetup> setup = DecodeModemSetup(input)) {
        Require(DecodeModemSetup(EncodeSetup(*setup)) == setup, "it reads back");
    }
    platform::ParseLineAddress(std::string(input.begin(), input.end()));
}

Bytes SoundRecord() {
    return EncodePlayer({.pname = "Bob", .ok = true, .bank = 500, .wager = 5});
}

void ReadRecord(ByteView bytes) {
    const std::optional<PlayerStuff> record = DecodeRemoteRecord(bytes, 1, 1);
    // A record that is turned down has kept the promise already. The checks below are for those
    // that were let in.
    if (!record) return;
    Require(!record->human && record->control == 1, "a station speaks only for its own seat");
    // The number of cards comes from the record itself. at() throws if it goes beyond the hand, so
    // a count that is too large is caught here as well.
    for (int i = 0; i < record->nrcards; ++i) {
        Require(IsPlayingCard(record->cards.at(i)), "a hand holds cards");
    }
}

// Only the last of these carries a record, which gives the fuzzer a way into ReadRecord through a
// token.
Seeds Tokens() {
    return {FreeTokenFile(), EncodeToken({1, MessageType::Short, 7}),
            EncodeToken({1, MessageType::Record, 0, SoundRecord()})};
}

void ReadToken(ByteView input) {
    if (const std::optional<Token> token = DecodeToken(input)) ReadRecord(token->record);
}

// Brings the input, with a short silence for each kSilence in it, and then breaks.
class NoisyLine : public Line {
public:
    static constexpr std::uint8_t kSilence = 0xA5;

    explicit NoisyLine(ByteView input) : input_(input) {}

    void Send(ByteView bytes) override { Append(sent, bytes); }
    std::optional<std::uint8_t> Take() override {
        // While a silence lasts nothing arrives, and only Pause shortens it. A reader that kept
        // asking without pausing would get no further.
        if (silence_ > 0 || input_.AtEnd()) return std::nullopt;
        const std::uint8_t byte = input_.U8();
        if (byte != kSilence) return byte;
        // The marker is used up and never delivered, so this line cannot carry a data byte of that
        // value.
        silence_ = kSilenceMs;
        return std::nullopt;
    }
    // May fall below zero, which counts as no silence. The next marker sets a full 300 ms again
    // whatever was left.
    void Pause(int ms) override { silence_ -= ms; }
    // Breaks as soon as the last byte is taken, which is what brings the loops in ReadPackets to
    // an end.
    bool Broken() override { return input_.AtEnd(); }

    Bytes sent;

private:
    static constexpr int kSilenceMs = 300;

    ByteReader input_;
    int silence_ = 0;
};

// Each kind of message as a station sends it, and the acknowledgement that it gets.
Seeds Packets() {
    Seeds seeds;
    const Bytes silence(2, NoisyLine::kSilence);
    for (const auto& [kind, data] :
         {std::pair{kShortPacket, Bytes{7, 0}}, std::pair{kRecordPacket, SoundRecord()}}) {
        // The sender hears only two silences and then a broken line, so its Send gets no answer.
        // What it put on the line is kept in sent.
        NoisyLine sender(silence);
        PacketExchange(sender).Send(kind, data);
        // A receiver is fed those bytes, and what it sends in return is the acknowledgement. The
        // check also shows that no byte of the packet was swallowed as a silence.
        NoisyLine receiver(sender.sent);
        Require(PacketExchange(receiver).Receive(kind) == data, "a seed is a sound packet");
        seeds.push_back(sender.sent);
        // The second seed is for the sending side: silence first, then the acknowledgement.
        seeds.push_back(silence);
        Append(seeds.back(), receiver.sent);
    }
    return seeds;
}

void ReadPackets(ByteView input) {
    for (const PacketKind& kind : {kShortPacket, kRecordPacket}) {
        // Both directions read the same input from its beginning, on a line and an exchange of
        // their own.
        NoisyLine toReceiver(input);
        PacketExchange receiver(toReceiver);
        while (const std::optional<Bytes> data = receiver.Receive(kind)) {
            Require(data->size() == kind.length, "a message has its kind's length");
            ReadRecord(*data);
        }
        NoisyLine toSender(input);
        PacketExchange sender(toSender);
        // Goes on for as long as the input acknowledges what is sent.
        while (sender.Send(kind, Bytes(kind.length))) {
        }
    }
    platform::DecodeIpxHeader(input);
}

}  // namespace

std::vector<Fuzzer> LinkFuzzers() {
    return {{"set_up", SetUpFiles, ReadSetUp},
            {"token", Tokens, ReadToken},
            {"packets", Packets, ReadPackets}};
}

}  // namespace tarrowyn::test
