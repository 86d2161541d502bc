/*
 * Drives a program through its pipes, using the "idle" lines it prints to know when a step is
 * finished. ReadLine is where all output arrives: it updates idle_ and ended_, hands sounds and
 * modes to Input and keeps the rest as output. Steps wait for idle before writing and, unless the
 * program is linked, again afterwards.
 */
#include "tests/support/headless_program.h"

#include <stdexcept>

namespace tarrowyn::test {
namespace {

std::vector<std::string> CommandFor(const std::string& name, const Launch& launch) {
    std::vector<std::string> command = launch.arguments;
    command.insert(command.begin(), BuildPath("headless/" + name));
    return command;
}

Environment EnvironmentFor(const TemporaryFolder& home, const Launch& launch) {
    Environment settings = launch.environment;
    // emplace does not replace a name already there, so launch.environment has the last word. An
    // empty value below removes the variable that the test itself may have inherited.
    settings.emplace("TARROWYN_HOME", home.Path());
    settings.emplace("TARROWYN_TICKS", launch.ticks ? std::to_string(*launch.ticks) : "");
    settings.emplace("TARROWYN_SPEED", launch.speed ? std::to_string(*launch.speed) : "");
    return settings;
}

}  // namespace

HeadlessProgram::HeadlessProgram(const std::string& name, const TemporaryFolder& home,
                                 const Launch& launch)
    : process_(CommandFor(name, launch), EnvironmentFor(home, launch)),
      linked_(launch.speed.has_value()) {
    if (!linked_) AwaitIdle();
}

void HeadlessProgram::Send(const std::string& line) {
    Post(line);
    if (!linked_) AwaitIdle();
}

void HeadlessProgram::SendTogether(const std::vector<std::string>& lines) {
    if (linked_) {
        Input::SendTogether(lines);
        return;
    }
    if (!AwaitIdle()) return;
    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    process_.Write(text);
    for (std::size_t handled = 0; handled < lines.size() && !ended_; ++handled) {
        // One "idle" comes back per line, so the flag is cleared before each wait; otherwise the
        // first answer would count for all of them.
        idle_ = false;
        AwaitIdle();
    }
}

void HeadlessProgram::Post(const std::string& line) {
    if (!AwaitIdle()) return;
    process_.Write(line + '\n');
    idle_ = false;
}

bool HeadlessProgram::AwaitIdle() {
    while (!idle_ && !ended_) ReadLine();
    return !ended_;
}

bool HeadlessProgram::IsIdle(std::chrono::milliseconds within) {
    while (!ended_ && process_.LineComes(idle_ ? std::chrono::milliseconds{} : within)) ReadLine();
    return idle_ && !ended_;
}

Picture HeadlessProgram::Shot() {
    const TemporaryFolder folder;
    Post("shot " + folder.PathOf("shot.ppm"));
    // Idle again means that the shot has been handled, so the file can be loaded before the folder
    // goes.
    if (!AwaitIdle()) throw std::runtime_error("the program has ended: " + Output());
    return LoadPicture(folder.PathOf("shot.ppm"));
}

int HeadlessProgram::Finish() {
    process_.CloseInput();
    return AwaitExit();
}

int HeadlessProgram::AwaitExit() {
    while (!ended_) ReadLine();
    return process_.Wait();
}

void HeadlessProgram::ReadLine() {
    const std::optional<std::string> line = process_.ReadLine();
    if (!line) {
        ended_ = true;
    } else if (*line == "idle") {
        idle_ = true;
    } else if (!Hear(*line)) {
        AddOutput(*line + '\n');
    }
}

}  // namespace tarrowyn::test
