/*
 * Turns an IPX header into its 30 bytes on the wire and back. Both directions go through
 * VisitFields, so its order of fields is the format, and the type of each field picks the Put or
 * Get that handles it.
 */
#include "platform/comms/ipx_header.h"

namespace tarrowyn::platform {
namespace {

// The layout of the header, for reading and for writing alike.
void VisitFields(auto& h, const auto& visit) {
    // A fold over the comma runs strictly from left to right, which keeps the fields in order.
    const auto each = [&visit](auto&... fields) { (visit(fields), ...); };
    each(h.CheckSum, h.Length, h.TransportControl, h.PacketType, h.DestinationNetwork,
         h.DestinationNode, h.DestinationSocket, h.SourceNetwork, h.SourceNode, h.SourceSocket);
}

void Put(Bytes& out, std::uint8_t byte) {
    out.push_back(byte);
}

void Put(Bytes& out, std::uint16_t number) {
    Append8(out, number >> 8);
    Append8(out, number);
}

void Put(Bytes& out, ByteView bytes) {
    for (const std::uint8_t byte : bytes) Put(out, byte);
}

void Get(ByteReader& in, std::uint8_t& byte) {
    byte = in.U8();
}

void Get(ByteReader& in, std::uint16_t& number) {
    // 0x40 and then 0x02 give 0x4002. Two statements fix the order of the reads, which the
    // operands of one | would not.
    number = in.U8() << 8U;
    number |= in.U8();
}

void Get(ByteReader& in, std::span<std::uint8_t> bytes) {
    for (std::uint8_t& byte : bytes) Get(in, byte);
}

}  // namespace

Bytes EncodeIpxHeader(const IPXHeader& header) {
    Bytes out;
    VisitFields(header, [&out](const auto& field) { Put(out, field); });
    return out;
}

IPXHeader DecodeIpxHeader(ByteView bytes) {
    IPXHeader header;
    ByteReader in(bytes);
    VisitFields(header, [&in](auto& field) { Get(in, field); });
    return header;
}

}  // namespace tarrowyn::platform
