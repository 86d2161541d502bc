// A man in the middle of a linked game. It carries everything between the stations, and hands each
// record that one of them, the hostile one, sends to a spoiler first.
//
// On a shared directory each station has a directory of its own, and the relay keeps them alike:
// what a station changes in its own is copied into the others. On a modem the caller dials the
// relay, which calls the answerer in turn.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/bytes.h"
#include "platform/descriptor.h"
#include "tests/support/name_flipper.h"
#include "tests/support/temporary_home.h"

namespace tarrowyn::test {

// What becomes of a record of the hostile station: the bytes to pass on in its place, or nothing
// to pass nothing on, from now on, in either direction.
struct Spoiler {
    std::function<std::optional<Bytes>(const Bytes& record)> spoil;
    // Told of each record of the other stations.
    std::function<void(const Bytes& record)> overhear = [](const Bytes&) {};
};

class Relay {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~Relay() = default;
    // The hostile station's relayed message has been spoiled, or held back, at least once.
    bool HasStruck() const { return struck_; }
    // A station other than the hostile one has given up on the link while it was still playing.
    bool VictimHasLeft() const { return victimLeft_; }
    // From the first blow to the moment when the victim gave up.
    Clock::duration TimeToLeave() const { return leftAt_.load() - struckAt_.load(); }

protected:
    void Strike() {
        if (!struck_.exchange(true)) struckAt_ = Clock::now();
    }
    void Leave() {
        if (!victimLeft_.exchange(true)) leftAt_ = Clock::now();
    }

private:
    std::atomic<bool> struck_ = false;
    std::atomic<bool> victimLeft_ = false;
    std::atomic<Clock::time_point> struckAt_{};
    std::atomic<Clock::time_point> leftAt_{};
};

// A second name in one of the directories for `target`, a file outside them all. It takes the
// place of the file `name`, which the relay leaves alone from then on.
struct SecondName {
    std::size_t folder = 0;
    std::string name;
    std::string target;
};

class DirectoryRelay : public Relay {
public:
    // The token file must be in each directory already. The names of `flippedAtStart` flip from
    // the first.
    DirectoryRelay(const std::vector<const TemporaryFolder*>& folders, int hostile, Spoiler spoiler,
                   const std::vector<SecondName>& atStart = {},
                   const std::vector<SecondName>& flippedAtStart = {});
    ~DirectoryRelay() override;

    // Called by the spoiler, on the relay's thread.
    void Plant(const SecondName& secondName);
    // Flips the name to the target and back (NameFlipper); the relay leaves it alone meanwhile.
    void Flip(const SecondName& secondName);
    // Moves a directory to `aside`, and puts a symbolic link to `linked` under its name. The relay
    // keeps the directory where it now is, which is what a station that opened it still sees.
    void MoveAside(std::size_t folder, const std::string& aside, const std::string& linked);

private:
    void Run();
    void Mirror(const std::string& name);
    bool IsLeftAlone(std::size_t folder, const std::string& name) const;

    std::vector<std::string> folders_;
    std::vector<SecondName> planted_;
    // Held while the relay mirrors a file.
    std::mutex flipping_;
    std::vector<std::pair<SecondName, std::unique_ptr<NameFlipper>>> flippers_;
    int hostile_;
    Spoiler spoiler_;
    std::vector<std::vector<std::optional<Bytes>>> seen_;  // by folder and by file
    bool frozen_ = false;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

class LineRelay : public Relay {
public:
    // `answerer` is where the answering station listens, as HOST:PORT.
    LineRelay(const std::string& answerer, bool hostileCalls, Spoiler spoiler);
    ~LineRelay() override;

    // Where the caller is to dial, as HOST:PORT.
    std::string Address() const { return address_; }

private:
    struct Direction {
        platform::Descriptor* from = nullptr;
        platform::Descriptor* to = nullptr;
        bool hostile = false;
        Bytes unread;
    };

    void Run();
    // False once either end has hung up.
    bool Carry(Direction& direction);
    void Pass(Direction& direction);

    std::string answerer_;
    bool hostileCalls_;
    Spoiler spoiler_;
    platform::Descriptor listener_;
    std::string address_;
    platform::Descriptor caller_;
    platform::Descriptor callee_;
    bool silent_ = false;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

}  // namespace tarrowyn::test
