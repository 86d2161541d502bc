/*
 * Starts a program with its standard streams on two pipes and lets a test talk to it line by line.
 * The constructor prepares the path, arguments and environment, then forks; the child turns into
 * the program in Become while the parent keeps one end of each pipe. Output gathers in unread_
 * through LineComes, from which ReadLine and ReadAll cut their lines. Once Wait has stored the
 * exit status, Signal and the destructor leave the process id alone, since the system may have
 * given it to another process.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace tarrowyn::test {
namespace {

using platform::Descriptor;

struct Pipe {
    Descriptor readEnd;
    Descriptor writeEnd;
};

Pipe OpenPipe() {
    std::array<int, 2> ends{};
    // Close-on-exec keeps these ends out of the started program and out of other children forked
    // meanwhile. The copies that dup2 makes in Become do not inherit the flag and stay open.
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

// The program's path, found on the PATH that it is given, as the shell would.
std::string Resolve(const std::string& program, const Environment& settings) {
    if (program.find('/') != std::string::npos) return program;
    const auto given = settings.find("PATH");
    const char* const inherited = std::getenv("PATH");
    std::string_view folders = inherited != nullptr ? inherited : "";
    if (given != settings.end()) folders = given->second;
    while (!folders.empty()) {
        // The last folder has no colon after it, so both minimums stop at the end: "/a:/b" gives
        // "/a", then "/b", then nothing.
        const std::size_t end = std::min(folders.find(':'), folders.size());
        const std::string candidate = std::string(folders.substr(0, end)) + '/' + program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    // Nothing was found, so execve will fail on the bare name and the child reports that and exits
    // with 127.
    return program;
}

// This process's environment with the settings made; an empty value removes the name.
std::vector<std::string> EnvironmentWith(const Environment& settings) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        // Inherited entries for names in the settings are dropped first, so no name appears twice.
        if (!settings.contains(std::string(text.substr(0, text.find('='))))) {
            environment.emplace_back(text);
        }
    }
    for (const auto& [name, value] : settings) {
        if (!value.empty()) environment.push_back(name + '=' + value);
    }
    return environment;
}

// The pointers lead into `words`, which must outlive them unchanged. The null at the end is how
// execve finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Between the fork and the exec only calls that take no lock: another thread of the test, such as
// a relay's, may hold the allocator's, and then the child would wait for it for ever.
[[noreturn]] void Become(const Pipe& input, const Pipe& output, const std::string& program,
                         char* const* arguments, char* const* environment) {
    constexpr int kNotFound = 127;
    dup2(input.readEnd.Number(), STDIN_FILENO);
    dup2(output.writeEnd.Number(), STDOUT_FILENO);
    dup2(output.writeEnd.Number(), STDERR_FILENO);
    // The parent makes the same call after the fork. Whichever runs first, the group exists before
    // the destructor can kill it.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves nothing running
    // The constructor ignores SIGPIPE in the test, and an ignored signal stays ignored across exec
    // unless it is reset.
    std::signal(SIGPIPE, SIG_DFL);
    execve(program.c_str(), arguments, environment);
    constexpr std::string_view kFailed = "cannot start the program\n";
    // Standard error is already the pipe, so the test reads this as the program's output.
    [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, kFailed.data(), kFailed.size());
    _exit(kNotFound);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& settings)
    : name_(command.at(0)) {
    std::signal(SIGPIPE, SIG_IGN);
    const std::string program = Resolve(name_, settings);
    std::vector<std::string> words = command;
    // Everything that allocates is done before the fork, as Become may not do it.
    std::vector<std::string> environment = EnvironmentWith(settings);
    const std::vector<char*> arguments = Pointers(words);
    const std::vector<char*> environmentPointers = Pointers(environment);
    Pipe input = OpenPipe();
    Pipe output = OpenPipe();
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + name_);
    if (id_ == 0) Become(input, output, program, arguments.data(), environmentPointers.data());
    setpgid(id_, id_);
    // Only these two ends are kept. A write end of the output left open here would keep read from
    // ever reporting the end.
    input_ = std::move(input.writeEnd);
    output_ = std::move(output.readEnd);
}

ChildProcess::~ChildProcess() {
    if (status_) return;
    // The negative id reaches the whole process group, and Wait then collects the child so that no
    // zombie remains.
    kill(-id_, SIGKILL);
    Wait();
}

void ChildProcess::Write(std::string_view text) {
    while (!text.empty()) {
        // A pipe may take only part of the text. With SIGPIPE ignored, a child that has gone makes
        // this return -1 instead of ending the test.
        const ssize_t written = write(input_.Number(), text.data(), text.size());
        if (written < 0) return;  // it has ended, which the next read will tell
        text.remove_prefix(written);
    }
}

void ChildProcess::Signal(int signal) const {
    if (!status_) kill(id_, signal);
}

// Also true at the end of the output, where ReadLine returns without waiting. The time applies to
// each poll afresh, so a line that comes in pieces may take longer in all.
bool ChildProcess::LineComes(std::chrono::milliseconds within) {
    while (output_ && unread_.find('\n') == std::string::npos) {
        pollfd output{.fd = output_.Number(), .events = POLLIN};
        if (poll(&output, 1, static_cast<int>(within.count())) <= 0) return false;
        std::array<char, 4096> buffer{};
        const ssize_t count = read(output_.Number(), buffer.data(), buffer.size());
        if (count > 0) {
            unread_.append(buffer.data(), count);
        } else {
            output_.Close();
        }
    }
    return true;
}

std::optional<std::string> ChildProcess::ReadLine() {
    if (!LineComes(kPatience)) throw std::runtime_error(name_ + " has stopped answering");
    // LineComes was true without any text, so the output has ended.
    if (unread_.empty()) return std::nullopt;
    std::string line = unread_.substr(0, unread_.find('\n'));
    // Removes the line end too. A last line without one is returned whole, and erase stops at the
    // end of the text.
    unread_.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::ReadAll() {
    std::string text;
    while (const std::optional<std::string> line = ReadLine()) text += *line + '\n';
    return text;
}

int ChildProcess::Wait() {
    if (!status_) {
        int status = 0;
        waitpid(id_, &status, 0);
        // An exit with 3 gives 3; death by SIGKILL gives -9.
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *status_;
}

}  // namespace tarrowyn::test
