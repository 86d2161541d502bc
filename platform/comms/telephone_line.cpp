/*
 * Carries one call over a non-blocking TCP socket and moves it along only when polled. Listening
 * and dialling both look up the line's addresses and set a state; polling then accepts a caller or
 * tries the addresses in turn, and both ways end in BeginCall. Sending and receiving work only
 * while connected. A hang-up assigns a fresh object over the old one, which closes the socket and
 * forgets the addresses and the ring count.
 */
#include "platform/comms/telephone_line.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "platform/comms/line_address.h"
#include "platform/comms/sockets.h"
#include "platform/console.h"

namespace tarrowyn::platform {
namespace {

// Counted from the start of an attempt: one begun at 1000 ms and refused at 1010 ms is followed by
// the next at 1250 ms.
constexpr std::chrono::milliseconds kBetweenRings{250};
// A machine that has vanished loses the carrier after a few probes at this interval.
constexpr int kProbeSeconds = 5;
constexpr std::size_t kReadBytes = 2048;

void Complain(std::string_view reason) {
    Warn("The modem cannot use the line " + LineSetting() + ": " + std::string(reason));
}

const sockaddr* AsSocketAddress(const Bytes& address) {
    return reinterpret_cast<const sockaddr*>(address.data());
}

std::vector<Bytes> LookUpLine() {
    const std::optional<LineAddress> line = ParseLineAddress(LineSetting());
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    // A setting that does not parse is reported like an unknown host name.
    const int error =
        line ? getaddrinfo(line->host.c_str(), line->port.c_str(), &wanted, &found) : EAI_NONAME;
    if (error != 0) {
        Complain(gai_strerror(error));
        return {};
    }
    std::vector<Bytes> addresses;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        std::memcpy(addresses.emplace_back(entry->ai_addrlen).data(), entry->ai_addr,
                    entry->ai_addrlen);
    }
    freeaddrinfo(found);
    return addresses;
}

}  // namespace

void TelephoneLine::Listen() {
    const std::vector<Bytes> addresses = LookUpLine();
    // The first address that can be bound is kept. Assigning to socket_ swaps, so the socket of a
    // failed try closes with the temporary.
    for (const Bytes& address : addresses) {
        socket_ = NewSocket(AsSocketAddress(address)->sa_family, SOCK_STREAM);
        SetOption(socket_, SOL_SOCKET, SO_REUSEADDR);
        if (bind(socket_.Number(), AsSocketAddress(address), address.size()) == 0 &&
            listen(socket_.Number(), 1) == 0) {
            state_ = State::Listening;
            return;
        }
    }
    if (!addresses.empty()) Complain(std::strerror(errno));
}

void TelephoneLine::Dial() {
    addresses_ = LookUpLine();
    socket_.Close();
    state_ = addresses_.empty() ? State::OnHook : State::Ringing;
}

void TelephoneLine::Poll() {
    if (state_ == State::Ringing) Ring();
    if (state_ != State::Listening) return;
    Descriptor call(accept4(socket_.Number(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (call) BeginCall(std::move(call));
}

void TelephoneLine::Ring() {
    if (!socket_) {
        if (Now() < nextRing_) return;
        nextRing_ = Now() + kBetweenRings;
        const Bytes& address = addresses_[rings_++ % addresses_.size()];
        socket_ = NewSocket(AsSocketAddress(address)->sa_family, SOCK_STREAM);
        const int result = connect(socket_.Number(), AsSocketAddress(address), address.size());
        if (result != 0 && errno != EINPROGRESS) socket_.Close();
    }
    // A socket closed just above has the number -1, which poll() ignores; it returns 0 and the
    // next ring waits its turn.
    pollfd attempt{.fd = socket_.Number(), .events = POLLOUT};
    if (poll(&attempt, 1, 0) <= 0) return;
    // A refused attempt may show as writable too, so errors are looked at first.
    if ((attempt.revents & (POLLERR | POLLHUP)) != 0) {
        socket_.Close();
    } else {
        BeginCall(std::move(socket_));
    }
}

void TelephoneLine::BeginCall(Descriptor call) {
    SetOption(call, IPPROTO_TCP, TCP_NODELAY);
    SetOption(call, SOL_SOCKET, SO_KEEPALIVE);
    SetOption(call, IPPROTO_TCP, TCP_KEEPIDLE, kProbeSeconds);
    SetOption(call, IPPROTO_TCP, TCP_KEEPINTVL, kProbeSeconds);
    // The swap leaves the listening socket in `call`, which closes it on return, so no second
    // caller gets in.
    socket_ = std::move(call);
    state_ = State::Connected;
}

std::size_t TelephoneLine::Send(ByteView bytes) {
    if (!Connected() || bytes.empty()) return 0;
    // Without MSG_NOSIGNAL, a connection that the other end has closed could kill the program with
    // SIGPIPE.
    const ssize_t sent = send(socket_.Number(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0) HangUpUnlessBusy();
    return std::max<ssize_t>(sent, 0);
}

Bytes TelephoneLine::Receive(std::size_t most) {
    // Asking recv() for no bytes would return 0, which below means that the other end has hung up.
    if (!Connected() || most == 0) return {};
    std::array<std::uint8_t, kReadBytes> buffer{};
    const ssize_t received = recv(socket_.Number(), buffer.data(), std::min(most, kReadBytes), 0);
    if (received < 0) HangUpUnlessBusy();
    if (received == 0) *this = {};
    return {buffer.begin(), buffer.begin() + std::max<ssize_t>(received, 0)};
}

void TelephoneLine::HangUpUnlessBusy() {
    // Reads errno, so nothing may come between the failed call and this one.
    if (errno != EAGAIN && errno != EINTR) *this = {};
}

}  // namespace tarrowyn::platform
