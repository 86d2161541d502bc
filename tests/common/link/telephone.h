// A telephone line of the test's own, on loopback, and the far end of a call on it.
#pragma once

#include <netinet/in.h>

#include <string>

#include "platform/bytes.h"
#include "platform/descriptor.h"

namespace tarrowyn::test {

// Holds a free port for as long as it lives, in a way that lets a modem listen there.
class Telephone {
public:
    Telephone();

    // HOST:PORT
    std::string Address() const;
    // Dialling gives up after a time, which a fast clock makes short. So callers wait for this.
    void AwaitAnswering() const;

    // Lets a call connect, and no more.
    void Answer() const;

    // False when nobody answers.
    bool Call();
    void Say(ByteView bytes) const;
    // What has come over the call so far, since the last time.
    Bytes Hear() const;
    void HangUp() { call_.Close(); }

private:
    sockaddr_in address_{};
    platform::Descriptor reservation_;
    platform::Descriptor call_;
};

}  // namespace tarrowyn::test
