// The cable of the IPX driver: UDP on this machine's loopback. For the platform only.
//
// A node is an IPv4 address and a UDP port. Packets for every node go to the loopback's broadcast
// address, at a port on which all stations listen: 21300, or the setting TARROWYN_IPX_PORT.
#pragma once

#include <optional>

#include "platform/comms/ipx_header.h"
#include "platform/descriptor.h"

namespace tarrowyn::platform {

class IpxWire {
public:
    static std::optional<IpxWire> Open();

    const IpxNode& OwnNode() const { return ownNode_; }
    static bool Reaches(const IpxNode& node);

    bool Send(const IpxNode& node, ByteView packet) const;
    // The next packet that has arrived.
    std::optional<Bytes> Receive() const;

private:
    Descriptor own_;
    Descriptor common_;
    IpxNode ownNode_{};
};

}  // namespace tarrowyn::platform
