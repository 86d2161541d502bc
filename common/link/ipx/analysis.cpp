// Dumps of headers and blocks, for tracing a network by hand.

#include <string>

#include "common/link/ipx/datagrams.h"
#include "platform/console.h"

namespace tarrowyn::ipx {
namespace {

constexpr int kFirstFragmentOffset = 36;
constexpr int kFragmentBytes = 6;

std::string Hex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        text.append({kDigits[byte / kDigits.size()], kDigits[byte % kDigits.size()]});
    }
    return text;
}

std::string Hex(std::uint8_t byte) {
    return Hex(ByteView(&byte, 1));
}

std::string Hex(std::uint16_t number) {
    return Hex(static_cast<std::uint8_t>(number >> 8U)) + Hex(static_cast<std::uint8_t>(number));
}

void PrintField(int offset, std::string_view name, const std::string& value) {
    platform::Print("\n" + std::to_string(offset) + " " + std::string(name) + ": " + value);
}

}  // namespace

void AnalyzeIPXHeader(const IPXHeader& header) {
    platform::Print("\n\nAnalyzeIPXHeader: ");
    PrintField(0, "CheckSum", Hex(header.CheckSum));
    PrintField(2, "Length", std::to_string(header.Length));
    PrintField(4, "TransportControl", Hex(header.TransportControl));
    PrintField(5, "PacketType", Hex(header.PacketType));
    PrintField(6, "DestinationNetwork", Hex(header.DestinationNetwork));
    PrintField(10, "DestinationNode", Hex(header.DestinationNode));
    PrintField(16, "DestinationSocket", Hex(header.DestinationSocket));
    PrintField(18, "SourceNetwork", Hex(header.SourceNetwork));
    PrintField(22, "SourceNode", Hex(header.SourceNode));
    PrintField(28, "SourceSocket", Hex(header.SourceSocket));
}

void AnalyzeECB(const ECB& block) {
    platform::Print("\n\nAnalyzeECB: ");
    PrintField(0, "LinkAddress", block.LinkAddress != nullptr ? "set" : "none");
    PrintField(4, "EventServiceRoutine", block.EventServiceRoutine != nullptr ? "set" : "none");
    PrintField(8, "InUseFlag", Hex(static_cast<std::uint8_t>(block.InUseFlag)));
    PrintField(9, "CompletionCode", Hex(static_cast<std::uint8_t>(block.CompletionCode)));
    PrintField(10, "SocketNumber", Hex(block.SocketNumber));
    PrintField(12, "UnionArea", Hex(block.UnionArea));
    PrintField(16, "DriverWorkSpace", Hex(block.DriverWorkSpace));
    PrintField(28, "ImmediateAddress", Hex(block.ImmediateAddress));
    PrintField(34, "FragmentCount", std::to_string(block.FragmentCount));
    int offset = kFirstFragmentOffset;
    for (const auto fragment : block.FragmentDescriptor) {
        PrintField(offset, "FragmentDescriptor", std::to_string(fragment.size()) + " bytes");
        offset += kFragmentBytes;
    }
}

}  // namespace tarrowyn::ipx
