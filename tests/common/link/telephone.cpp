/*
 * Gives a test both roles on a loopback line: it can call a modem that listens on the reserved
 * port, or listen there itself through Answer. The constructor binds to port 0, so the system
 * picks a free port, and reads the choice back into address_. Call opens the connection that Say
 * and Hear then use.
 */
#include "tests/common/link/telephone.h"

#include <stdexcept>
#include <thread>

#include "platform/comms/sockets.h"
#include "tests/support/child_process.h"

namespace tarrowyn::test {
namespace {

using platform::Descriptor;

// Such sockets share an address for as long as none of them listens.
Descriptor BoundTo(const sockaddr_in& address) {
    Descriptor socket = platform::NewSocket(AF_INET, SOCK_STREAM);
    platform::SetOption(socket, SOL_SOCKET, SO_REUSEADDR);
    const auto* const generic = reinterpret_cast<const sockaddr*>(&address);
    return bind(socket.Number(), generic, sizeof address) == 0 ? std::move(socket) : Descriptor();
}

}  // namespace

Telephone::Telephone()
    : address_{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}},
      reservation_(BoundTo(address_)) {
    socklen_t size = sizeof address_;
    getsockname(reservation_.Number(), reinterpret_cast<sockaddr*>(&address_), &size);
}

std::string Telephone::Address() const {
    return "127.0.0.1:" + std::to_string(ntohs(address_.sin_port));
}

void Telephone::AwaitAnswering() const {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // Binding works until somebody listens on the port, so a failed bind is the sign of an answer.
    // Each trial socket closes at once, and no call is spent on the question.
    while (BoundTo(address_)) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("nobody answers");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void Telephone::Answer() const {
    listen(reservation_.Number(), 1);
}

bool Telephone::Call() {
    call_ = Descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    return connect(call_.Number(), reinterpret_cast<sockaddr*>(&address_), sizeof address_) == 0;
}

void Telephone::Say(ByteView bytes) const {
    send(call_.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

Bytes Telephone::Hear() const {
    Bytes bytes(8192);
    // With nothing waiting recv gives -1, which becomes an empty result, just as a closed call
    // does.
    bytes.resize(
        std::max<ssize_t>(recv(call_.Number(), bytes.data(), bytes.size(), MSG_DONTWAIT), 0));
    return bytes;
}

}  // namespace tarrowyn::test
