#include "common/link/modem/packets.h"

namespace tarrowyn::link {
namespace {

constexpr std::uint8_t kValid = 0xCC;
constexpr std::size_t kHeaderBytes = 6;

constexpr int kStrayBudget = 2500;
// In polls, a millisecond apart: how long the next byte of a packet may take.
constexpr int kByteLimit = 1250;
// A request for a repeat may have crossed the packet on the line. Then the acknowledgement follows
// within this many polls, and a repeat would be taken for the next message.
constexpr int kCrossingLimit = 250;

constexpr int kBeforePacketMs = 10;
constexpr int kAfterPacketMs = 2;

// The length of the data that goes with a first byte; nothing for a byte that starts no packet.
std::optional<std::size_t> LengthOf(std::uint8_t id) {
    for (const PacketKind& kind : {kRecordPacket, kShortPacket}) {
        if (id == kind.id) return kind.length;
        if (id == kind.repeatId || id == kind.acknowledgeId) return 0;
    }
    return std::nullopt;
}

}  // namespace

std::uint16_t calcchksum(ByteView data) {
    std::uint16_t sum = 0;
    for (const std::uint8_t byte : data) sum += (sum << 1) ^ static_cast<std::int8_t>(byte);
    return sum;
}

bool PacketExchange::Send(const PacketKind& kind, ByteView data) {
    line_.Pause(kBeforePacketMs);
    Purge();
    Answer answer = Answer::Repeat;
    while (answer == Answer::Repeat && !line_.Broken()) {
        sendpacket(kind.id, data);
        line_.Pause(kAfterPacketMs);
        answer = AwaitAnswer(kind);
    }
    return answer == Answer::Acknowledged;
}

std::optional<Bytes> PacketExchange::Receive(const PacketKind& kind) {
    // Something has come and was no good. From then on every silence asks for the repeat, since
    // the request may be lost as well.
    bool damaged = false;
    while (!line_.Broken()) {
        if (!damaged && !AwaitBytes(1, 0)) {
            line_.Pause(kind.pauseMs);
            continue;
        }
        const std::optional<Header> header = read_header(kByteLimit);
        damaged = damaged || strays_ > 0;
        if (header && header->length == 0) continue;
        if (header) {
            if (std::optional<Bytes> data = get_data(*header)) {
                if (header->ID != kind.id) return std::nullopt;
                Acknowledge(kind);
                return data;
            }
            damaged = true;
        } else if (strays_ == kStrayBudget) {
            Purge();
            line_.Pause(kBeforePacketMs);
        }
        if (damaged && !line_.Broken()) sendpacket(kind.repeatId);
    }
    return std::nullopt;
}

void PacketExchange::sendpacket(std::uint8_t id, ByteView data) {
    if (!data.empty()) checksum_ = calcchksum(data);
    Bytes packet{id, kValid};
    Append16(packet, static_cast<int>(data.size()));
    Append16(packet, checksum_);
    Append(packet, data);
    line_.Send(packet);
}

// Twice, because nothing would mend the loss of a single one.
void PacketExchange::Acknowledge(const PacketKind& kind) {
    line_.Pause(kind.pauseMs);
    sendpacket(kind.acknowledgeId);
    line_.Pause(kAfterPacketMs);
    sendpacket(kind.acknowledgeId);
}

PacketExchange::Answer PacketExchange::AwaitAnswer(const PacketKind& kind) {
    bool asked = false;
    while (!line_.Broken()) {
        const std::optional<Header> header = read_header(kCrossingLimit);
        if (!header && asked) return Answer::Repeat;
        if (!header) continue;
        if (header->length != 0) break;
        if (header->ID == kind.acknowledgeId) {
            // Left on the line, its twin would acknowledge the next packet.
            const std::optional<Header> next = PeekHeader();
            if (next && next->ID == header->ID) TakeBytes(kHeaderBytes);
            return Answer::Acknowledged;
        }
        asked = asked || header->ID == kind.repeatId;
    }
    return Answer::None;
}

// Until so many bytes are unread; false when one of them takes more than `patience` polls.
bool PacketExchange::AwaitBytes(std::size_t count, int patience) {
    for (int polls = 0; unread_.size() < count;) {
        if (const std::optional<std::uint8_t> byte = line_.Take()) {
            unread_.push_back(*byte);
            polls = 0;
        } else if (line_.Broken() || ++polls > patience) {
            return false;
        } else {
            line_.Pause(1);
        }
    }
    return true;
}

Bytes PacketExchange::TakeBytes(std::size_t count) {
    const auto end = unread_.begin() + std::min(count, unread_.size());
    Bytes bytes(unread_.begin(), end);
    unread_.erase(unread_.begin(), end);
    return bytes;
}

// The header that the next bytes make, if they make one. They stay unread.
std::optional<PacketExchange::Header> PacketExchange::PeekHeader() {
    if (!AwaitBytes(1, kByteLimit) || !LengthOf(unread_.front())) return std::nullopt;
    if (!AwaitBytes(kHeaderBytes, kByteLimit)) return std::nullopt;
    const Bytes bytes(unread_.begin(), unread_.begin() + kHeaderBytes);
    ByteReader reader(bytes);
    const std::uint8_t id = reader.U8();
    const bool valid = reader.U8() == kValid;
    const Header header{.ID = id, .length = reader.U16(), .checksum = reader.U16()};
    if (!valid || header.length != LengthOf(id)) return std::nullopt;
    return header;
}

// Skips to the next header and takes it; nothing after a silence or a whole budget of strays.
std::optional<PacketExchange::Header> PacketExchange::read_header(int patience) {
    for (strays_ = 0; strays_ < kStrayBudget && AwaitBytes(1, patience); ++strays_) {
        const std::optional<Header> header = PeekHeader();
        TakeBytes(header ? kHeaderBytes : 1);
        if (header) return header;
    }
    return std::nullopt;
}

std::optional<Bytes> PacketExchange::get_data(const Header& header) {
    checksum_ = header.checksum;
    const bool whole = AwaitBytes(header.length, kByteLimit);
    Bytes data = TakeBytes(header.length);
    if (!whole || calcchksum(data) != header.checksum) return std::nullopt;
    return data;
}

void PacketExchange::Purge() {
    unread_.clear();
    while (line_.Take()) {
    }
}

}  // namespace tarrowyn::link
