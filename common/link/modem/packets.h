// The packets of a modem game. The stations take turns: one sends until the other acknowledges.
//
// A packet is its kind, CCh, the length and the checksum of its data, and the data. Packets have no
// sequence numbers, so a sender repeats one only when it is asked to and has no acknowledgement.
#pragma once

#include <deque>
#include <optional>

#include "common/framework/player_record.h"

namespace tarrowyn::link {

// What carries the bytes.
class Line {
public:
    virtual ~Line() = default;

    virtual void Send(ByteView bytes) = 0;
    // The next byte that has arrived, without waiting.
    virtual std::optional<std::uint8_t> Take() = 0;
    virtual void Pause(int ms) = 0;
    // The carrier is lost, the player has given up, or a wait has lasted too long. Once true, it
    // stays true.
    virtual bool Broken() = 0;
};

// One kind of message, and the two answers to it.
struct PacketKind {
    std::uint8_t id = 0;
    std::uint8_t repeatId = 0;
    std::uint8_t acknowledgeId = 0;
    std::size_t length = 0;
    // The receiver's pause between looks at a silent line, and before it acknowledges.
    int pauseMs = 0;
};

inline constexpr PacketKind kRecordPacket{0xF9, 0xFC, 0xFE, kPlayerRecordBytes, 2};
inline constexpr PacketKind kShortPacket{0xFA, 0xFB, 0xFD, 2, 1};

std::uint16_t calcchksum(ByteView data);

// Both calls wait for as long as the line is not Broken(). They fail when it breaks, and when the
// other station sends a message out of turn or of the wrong kind.
class PacketExchange {
public:
    explicit PacketExchange(Line& line) : line_(line) {}

    bool Send(const PacketKind& kind, ByteView data);
    std::optional<Bytes> Receive(const PacketKind& kind);

private:
    struct Header {
        std::uint8_t ID = 0;
        std::size_t length = 0;
        std::uint16_t checksum = 0;
    };
    enum class Answer { Acknowledged, Repeat, None };

    void sendpacket(std::uint8_t id, ByteView data = {});
    void Acknowledge(const PacketKind& kind);
    Answer AwaitAnswer(const PacketKind& kind);

    bool AwaitBytes(std::size_t count, int patience);
    Bytes TakeBytes(std::size_t count);
    std::optional<Header> PeekHeader();
    std::optional<Header> read_header(int patience);
    std::optional<Bytes> get_data(const Header& header);
    void Purge();

    Line& line_;
    // Taken from the line but not yet used, so that a false start can be scanned again.
    std::deque<std::uint8_t> unread_;
    // How many bytes the last read_header passed over.
    int strays_ = 0;
    // Of the last packet sent or received. A packet without data carries it, for nobody to test.
    std::uint16_t checksum_ = 0;
};

}  // namespace tarrowyn::link
