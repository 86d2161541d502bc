// What the telephone line and the IPX driver both do with sockets. For the platform only.
#pragma once

#include <sys/socket.h>

#include "platform/descriptor.h"

namespace tarrowyn::platform {

// No call on it ever waits.
inline Descriptor NewSocket(int family, int type) {
    return Descriptor(socket(family, type | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
}

inline void SetOption(const Descriptor& socket, int level, int option, int value = 1) {
    setsockopt(socket.Number(), level, option, &value, sizeof value);
}

}  // namespace tarrowyn::platform
