#include "tests/support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace tarrowyn::test {
namespace {

using platform::Descriptor;

struct Pipe {
    Descriptor readEnd;
    Descriptor writeEnd;
};

Pipe OpenPipe() {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot open a pipe");
    return {Descriptor(ends[0]), Descriptor(ends[1])};
}

[[noreturn]] void Become(std::vector<std::string> command, const Environment& settings) {
    constexpr int kNotFound = 127;
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);  // a test that crashes leaves nothing running
    std::signal(SIGPIPE, SIG_DFL);
    for (const auto& [name, value] : settings) {
        value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> words;
    for (std::string& word : command) words.push_back(word.data());
    words.push_back(nullptr);
    execvp(words[0], words.data());
    std::perror(words[0]);
    _exit(kNotFound);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& command, const Environment& settings)
    : name_(command.at(0)) {
    std::signal(SIGPIPE, SIG_IGN);
    Pipe input = OpenPipe();
    Pipe output = OpenPipe();
    id_ = fork();
    if (id_ < 0) throw std::runtime_error("cannot start " + name_);
    if (id_ == 0) {
        dup2(input.readEnd.Number(), STDIN_FILENO);
        dup2(output.writeEnd.Number(), STDOUT_FILENO);
        dup2(output.writeEnd.Number(), STDERR_FILENO);
        Become(command, settings);
    }
    setpgid(id_, id_);
    input_ = std::move(input.writeEnd);
    output_ = std::move(output.readEnd);
}

ChildProcess::~ChildProcess() {
    if (status_) return;
    kill(-id_, SIGKILL);
    Wait();
}

void ChildProcess::Write(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(input_.Number(), text.data(), text.size());
        if (written < 0) return;  // it has ended, which the next read will tell
        text.remove_prefix(written);
    }
}

void ChildProcess::Signal(int signal) const {
    if (!status_) kill(id_, signal);
}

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
    if (unread_.empty()) return std::nullopt;
    std::string line = unread_.substr(0, unread_.find('\n'));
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
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    }
    return *status_;
}

}  // namespace tarrowyn::test
