// A private X server on which a test plays a real program, with xdotool for hands.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/video.h"
#include "tests/support/child_process.h"
#include "tests/support/picture.h"

namespace tarrowyn::test {

// Asks again and again until `condition` holds; false when it still does not after kPatience.
bool Eventually(const std::function<bool()>& condition);

// What a program needs to open its window on this X display, with its sound going nowhere.
Environment WindowSettings(const std::string& display);

class VirtualDesktop {
public:
    explicit VirtualDesktop(Size size = {800, 600}, int depth = 24);
    ~VirtualDesktop();

    Environment Settings() const;

    // Waits for the game's next window, which all that follows acts on.
    void FindWindow();
    void PlaceWindow(RECT area);
    RECT WindowArea() const;

    // In the window's pixels.
    void MovePointer(Point to);
    // In the pixels of a screen that fills the window.
    void Click(Point at, Size screen = platform::kTableScreen);
    void RightClick(Point at, Size screen = platform::kTableScreen);
    // By their X names, such as "Return" or "alt+q".
    void Key(const std::string& name);
    Picture Shot();
    // Waits for a message box and answers it with Return; false if none comes.
    bool AnswerMessageBox();

private:
    void PointAt(Point at, Size screen);
    std::string Run(const std::vector<std::string>& command) const;

    ChildProcess server_;
    std::string display_;
    std::string window_;
};

}  // namespace tarrowyn::test
