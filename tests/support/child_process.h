// Another process, with pipes to its standard input and from its standard output and error.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/descriptor.h"

namespace tarrowyn::test {

// Settings on top of the test's own environment. An empty value removes the variable.
using Environment = std::map<std::string, std::string>;

// How long a test waits for what should come at once, even on a machine under heavy load.
inline constexpr std::chrono::seconds kPatience{90};

class ChildProcess {
public:
    // The first word of `command` is a path, or is looked for along PATH.
    explicit ChildProcess(const std::vector<std::string>& command,
                          const Environment& settings = {});
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills it, and whatever it has started, if it still runs.
    ~ChildProcess();

    int Id() const { return id_; }
    void Write(std::string_view text);
    void CloseInput() { input_.Close(); }
    void Signal(int signal) const;

    // Whether ReadLine would return within this time.
    bool LineComes(std::chrono::milliseconds within);
    // The next line without its end, or nothing at the end of the output. Throws after kPatience.
    std::optional<std::string> ReadLine();
    std::string ReadAll();
    // Waits for its end. The exit status, or minus the signal that killed it.
    int Wait();

private:
    std::string name_;
    int id_ = 0;
    platform::Descriptor input_;
    platform::Descriptor output_;
    std::string unread_;
    std::optional<int> status_;
};

}  // namespace tarrowyn::test
