// What someone who can make names in a shared directory can do to a station that opens files
// there: give a file anywhere else on the disk a second name in the directory and take it away
// again, as fast as the disk allows, so that the station may open the file while it has two names
// and look at it when it has one.
#pragma once

#include <atomic>
#include <string>
#include <thread>

namespace tarrowyn::test {

class NameFlipper {
public:
    // Takes `path` from whatever has it, then flips it on a thread of its own, to `target` and
    // back; returns once it has flipped.
    NameFlipper(std::string path, std::string target);
    NameFlipper(const NameFlipper&) = delete;
    NameFlipper& operator=(const NameFlipper&) = delete;
    ~NameFlipper();

    // Until something else has held the name for a while, or a few seconds have passed.
    bool Flipping() const { return !done_; }

private:
    void Run();

    std::string path_;
    std::string target_;
    std::atomic<bool> flipped_ = false;
    std::atomic<bool> done_ = false;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace tarrowyn::test
