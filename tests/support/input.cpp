/*
 * Turns a player's actions into lines of the protocol and sorts the lines that come back. Actions
 * end in Send, which a derived class supplies, or in SendTogether, which it may override to save
 * round trips.
 */
#include "tests/support/input.h"

#include <utility>

namespace tarrowyn::test {

namespace {

std::string MoveTo(Point to) {
    return "move " + std::to_string(to.x) + ' ' + std::to_string(to.y);
}

}  // namespace

void Input::SendTogether(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) Send(line);
}

void Input::Move(Point to) {
    Send(MoveTo(to));
}

void Input::Click(Point at) {
    Click(at, "left");
}

void Input::RightClick(Point at) {
    Click(at, "right");
}

void Input::Click(Point at, const std::string& button) {
    SendTogether({MoveTo(at), "press " + button, "release " + button});
}

void Input::Key(std::string_view name) {
    Send("key " + std::string(name));
}

void Input::Type(std::string_view text) {
    // A space would be lost as a bare argument, so it goes by name. The view covers one character
    // of `text` and needs no terminator.
    for (const char& c : text) Key(c == ' ' ? "Space" : std::string_view(&c, 1));
}

void Input::Wait(int ticks) {
    Send("wait " + std::to_string(ticks));
}

std::vector<std::string> Input::TakeSounds() {
    return std::exchange(sounds_, {});
}

bool Input::Hear(std::string_view line) {
    const auto note = [line](std::string_view prefix, std::vector<std::string>& list) {
        if (line.starts_with(prefix)) list.emplace_back(line.substr(prefix.size()));
        return line.starts_with(prefix);
    };
    // A line has one prefix at most, so the second note runs only when the first did not match.
    return note("sound ", sounds_) || note("mode ", modes_);
}

}  // namespace tarrowyn::test
