// An open file or socket that closes itself. For the platform only.
#pragma once

#include <unistd.h>

#include <utility>

namespace tarrowyn::platform {

class Descriptor {
public:
    Descriptor() = default;
    // Takes what open() and its like return, failure included.
    explicit Descriptor(int number) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { Close(); }

    explicit operator bool() const { return number_ >= 0; }
    int Number() const { return number_; }
    // False when it was not open, or what was written to it has not arrived.
    bool Close() { return number_ >= 0 && close(std::exchange(number_, -1)) == 0; }

private:
    int number_ = -1;
};

}  // namespace tarrowyn::platform
