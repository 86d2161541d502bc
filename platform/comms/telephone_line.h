// The modem's telephone line: a TCP connection. No call here waits for the other end.
#pragma once

#include <vector>

#include "platform/bytes.h"
#include "platform/clock.h"
#include "platform/descriptor.h"

namespace tarrowyn::platform {

class TelephoneLine {
public:
    // Both use the address of line_address.h, and say on the terminal when it is of no use.
    // Takes one caller.
    void Listen();
    // Rings until the other end listens, so that either may be the first.
    void Dial();

    // Moves a call that is being made or awaited along.
    void Poll();
    bool Connected() const { return state_ == State::Connected; }

    // How many of the bytes it took.
    std::size_t Send(ByteView bytes);
    Bytes Receive(std::size_t most);

private:
    enum class State { OnHook, Listening, Ringing, Connected };

    void Ring();
    void BeginCall(Descriptor call);
    // After a send or a receive that has failed.
    void HangUpUnlessBusy();

    State state_ = State::OnHook;
    Descriptor socket_;
    // The socket addresses that the host name stands for, which the rings try in turn.
    std::vector<Bytes> addresses_;
    std::size_t rings_ = 0;
    Duration nextRing_{0};
};

}  // namespace tarrowyn::platform
