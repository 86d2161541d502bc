/*
 * Runs an X server of its own and works the game's window on it from outside, through command-line
 * tools. The constructor learns the display, and every tool started later gets it through
 * Settings. FindWindow has to succeed before the window is moved, measured, pointed at or
 * photographed, since those calls use the id it stores. Where the desktop answers in its own time,
 * Eventually polls for the result.
 */
#include "tests/support/virtual_desktop.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/temporary_home.h"

namespace tarrowyn::test {

using std::to_string;

// Tries the condition at once and then about every 20 milliseconds until kPatience is over. The
// time is looked at only between tries, so a slow condition can overrun it.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{20});
    }
    return true;
}

Environment WindowSettings(const std::string& display) {
    // The display is the given one, and the empty values keep Wayland, another video driver or an
    // input method of the developer's session from being used instead. The dummy audio driver
    // needs no sound device.
    const std::string knownLeaks = BuildPath("tests/support/system_leaks.supp");
    return {{"DISPLAY", display},
            {"LSAN_OPTIONS", "print_suppressions=0:suppressions='" + knownLeaks + "'"},
            {"WAYLAND_DISPLAY", ""},
            {"SDL_VIDEODRIVER", ""},
            {"XMODIFIERS", ""},
            {"SDL_AUDIODRIVER", "dummy"}};
}

VirtualDesktop::VirtualDesktop(Size size, int depth)
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0",
               to_string(size.width) + 'x' + to_string(size.height) + 'x' + to_string(depth)}) {
    // The server tells the number of the display that it has found free, once it is ready.
    while (const std::optional<std::string> line = server_.ReadLine()) {
        // Only a line made up of digits is the display number; other output is passed over. A line
        // of 99 becomes the display :99.
        if (line->empty() || !std::ranges::all_of(*line, ::isdigit)) continue;
        display_ = ':' + *line;
        return;
    }
    throw std::runtime_error("Xvfb did not start");
}

VirtualDesktop::~VirtualDesktop() {
    // Unlike a kill, this lets it remove its socket.
    server_.Signal(SIGTERM);
    // Waits for the server to be gone, so that its cleaning up is over before the test goes on.
    server_.Wait();
}

Environment VirtualDesktop::Settings() const {
    return WindowSettings(display_);
}

void VirtualDesktop::FindWindow() {
    // A window counts only if its id differs from the last one found, so a second call waits for
    // the next window instead of finding the old one again. Before the first call the id is empty,
    // and so is the answer of a search without a result.
    const std::string earlier = window_;
    const bool found = Eventually([&] {
        ChildProcess search({"xdotool", "search", "--onlyvisible", "--name", "^Casino Tarrowyn$"},
                            Settings());
        window_ = search.ReadLine().value_or("");
        return search.Wait() == 0 && window_ != earlier;
    });
    if (!found) throw std::runtime_error("no window has opened");
}

void VirtualDesktop::PlaceWindow(RECT area) {
    Run({"xdotool", "windowmove", window_, to_string(area.left), to_string(area.top), "windowsize",
         window_, to_string(area.Width()), to_string(area.Height())});
}

RECT VirtualDesktop::WindowArea() const {
    // WINDOW=1, X=2, Y=3, WIDTH=4 and HEIGHT=5, each on a line.
    std::istringstream lines(Run({"xdotool", "getwindowgeometry", "--shell", window_}));
    const auto next = [&lines] {
        std::string line;
        std::getline(lines, line);
        return std::stoi(line.substr(line.find('=') + 1));
    };
    next();
    // Braces evaluate from left to right, so X is read before Y, and the width before the height
    // below. Parentheses would not promise that order.
    const Point corner{next(), next()};
    return RectAt(corner, {next(), next()});
}

void VirtualDesktop::MovePointer(Point to) {
    Run({"xdotool", "mousemove", "--window", window_, to_string(to.x), to_string(to.y)});
}

void VirtualDesktop::Click(Point at, Size screen) {
    PointAt(at, screen);
    Run({"xdotool", "click", "1"});
}

void VirtualDesktop::RightClick(Point at, Size screen) {
    PointAt(at, screen);
    Run({"xdotool", "click", "3"});
}

// Goes from a pixel of the game's screen to the middle of the place it takes up in the window,
// whatever the window's size. On a 640 wide screen in a 1280 wide window, x = 10 covers 20 and 21
// and becomes 21 * 1280 / 1280 = 21. Multiplying before dividing keeps the fraction from being
// lost early.
void VirtualDesktop::PointAt(Point at, Size screen) {
    const Size window = WindowArea().Extent();
    MovePointer({(2 * at.x + 1) * window.width / (2 * screen.width),
                 (2 * at.y + 1) * window.height / (2 * screen.height)});
}

// No window is named, so the key goes to whichever one has the keyboard focus.
void VirtualDesktop::Key(const std::string& name) {
    Run({"xdotool", "key", name});
}

Picture VirtualDesktop::Shot() {
    const TemporaryFolder folder;
    // LoadPicture accepts only eight bits a sample, hence the depth asked for below. The folder
    // goes away on return, after the picture has been read.
    const std::string file = folder.PathOf("shot.ppm");
    Run({"import", "-silent", "-window", window_, "-depth", "8", "-strip", file});
    return LoadPicture(file);
}

bool VirtualDesktop::AnswerMessageBox() {
    // A search by name cannot read its title, but it has no class, unlike the game's window. The
    // root window has none either.
    const auto classless = [this](const char* depth) {
        ChildProcess search(
            {"xdotool", "search", "--onlyvisible", "--maxdepth", depth, "--classname", "^$"},
            Settings());
        std::vector<std::string> ids;
        while (const std::optional<std::string> id = search.ReadLine()) ids.push_back(*id);
        // The status is not looked at, because finding nothing is an ordinary answer here and
        // gives an empty list.
        search.Wait();
        return ids;
    };
    // Depth 0 finds only the root window. Depth 1 finds it again along with its children, so its
    // id is left out when looking for the box.
    const std::vector<std::string> root = classless("0");
    std::string box;
    const bool found = Eventually([&] {
        for (const std::string& id : classless("1")) {
            if (std::ranges::find(root, id) == root.end()) box = id;
        }
        return !box.empty();
    });
    // Return is sent to the box by its id, without relying on the focus. If no box came up in
    // time, nothing is pressed and the caller gets false.
    if (found) Run({"xdotool", "key", "--window", box, "Return"});
    return found;
}

std::string VirtualDesktop::Run(const std::vector<std::string>& command) const {
    ChildProcess tool(command, Settings());
    // The output is read to its end before waiting, so a tool with much to say cannot block on a
    // full pipe; it also goes into the message if the tool fails.
    std::string output = tool.ReadAll();
    if (tool.Wait() != 0) throw std::runtime_error(command[0] + " failed: " + output);
    return output;
}

}  // namespace tarrowyn::test
