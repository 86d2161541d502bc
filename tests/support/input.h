// A player's hands and ears, the same for a program in this process (Script) and in another
// (HeadlessProgram).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace tarrowyn::test {

class Input {
public:
    virtual ~Input() = default;

    // One line of the headless host's protocol.
    virtual void Send(const std::string& line) = 0;
    // Lines with nothing to look at between them, such as the three of a click.
    virtual void SendTogether(const std::vector<std::string>& lines);

    void Move(Point to);
    // Move, press and release.
    void Click(Point at);
    void Click(RECT area) { Click(area.Centre()); }
    void RightClick(Point at);
    void RightClick(RECT area) { RightClick(area.Centre()); }
    // A character, or a name such as "Enter", "Up" or "Alt-Q".
    void Key(std::string_view name);
    void Type(std::string_view text);
    void Wait(int ticks);

    // The digitized sounds started, such as "buttndwn", since the start or the last TakeSounds.
    const std::vector<std::string>& Sounds() const { return sounds_; }
    std::vector<std::string> TakeSounds();
    // The modes set, such as "640x480".
    const std::vector<std::string>& Modes() const { return modes_; }
    // What the program wrote to its terminal.
    const std::string& Output() const { return output_; }

protected:
    // Notes a "sound" or "mode" line; false for any other.
    bool Hear(std::string_view line);
    void AddOutput(std::string_view text) { output_ += text; }

private:
    void Click(Point at, const std::string& button);

    std::vector<std::string> sounds_;
    std::vector<std::string> modes_;
    std::string output_;
};

}  // namespace tarrowyn::test
