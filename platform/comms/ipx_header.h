// Addresses and the packet header of IPX. On the wire, its numbers are big-endian.
#pragma once

#include <array>
#include <cstdint>

#include "platform/bytes.h"

namespace tarrowyn::platform {

using IpxNetwork = std::array<std::uint8_t, 4>;
using IpxNode = std::array<std::uint8_t, 6>;
using IpxSocket = std::uint16_t;

inline constexpr IpxNode kEveryNode{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

struct NWAddress {
    IpxNetwork NWNum{};  // 0 is the local network
    IpxNode NodeAdr{};

    bool operator==(const NWAddress&) const = default;
};

struct IPXHeader {
    std::uint16_t CheckSum = 0;
    std::uint16_t Length = 0;  // of header and data
    std::uint8_t TransportControl = 0;
    std::uint8_t PacketType = 0;
    IpxNetwork DestinationNetwork{};
    IpxNode DestinationNode{};
    IpxSocket DestinationSocket = 0;
    IpxNetwork SourceNetwork{};
    IpxNode SourceNode{};
    IpxSocket SourceSocket = 0;
};

inline constexpr std::size_t kIpxHeaderBytes = 30;

Bytes EncodeIpxHeader(const IPXHeader& header);
// Zeros for what is missing.
IPXHeader DecodeIpxHeader(ByteView bytes);

}  // namespace tarrowyn::platform
