#include "common/link/modem/hayes.h"

#include <string>

#include "common/display/clocks.h"
#include "common/framework/messages.h"
#include "common/link/escape.h"

namespace tarrowyn::link {
namespace {

// In a command, these stand for a pause and for a carriage return.
constexpr char kPause = '~';
constexpr char kReturn = '|';
constexpr int kPauseMs = 950;

constexpr std::string_view kReset = "ATZ|~";
constexpr std::string_view kSpeakerUntilConnected = "ATM1|~";
constexpr std::string_view dial_cmd = "ATDT";
constexpr std::string_view answer_on = "~ATS0=1~|";

constexpr int dial_wait_secs = 45;
constexpr int kPollsPerSecond = 40;
constexpr int kPollMs = 1000 / kPollsPerSecond;
// The port takes in what the line brings only while the program waits, so even a wait that only
// looks at the carrier needs a pause.
constexpr int kAnswerPollMs = 1;

constexpr std::string_view kDialing = "Dialing. <ESC> to abort";
constexpr std::string_view kWaitingForCall = "Waiting ! <ESC> to abort";
constexpr std::string_view kConnected = "CONNECTED!...";

void send_string(std::string_view text) {
    for (const char c : text) {
        if (c == kPause) {
            mydelay(kPauseMs);
        } else {
            send_char(c == kReturn ? '\r' : c);
        }
        mydelay(1);
    }
}

bool Connected() {
    DisplayPrompt(kConnected);
    return true;
}

}  // namespace

PortResult Modem_Init(int port, int speed) {
    const PortResult result = OpenPort(port, speed);
    if (result == PortResult::Open) {
        send_string(kReset);
        send_string(kSpeakerUntilConnected);
    }
    return result;
}

bool Go_DialMode(std::string_view number) {
    if (number.empty()) return false;
    send_string(std::string(dial_cmd).append(number) + kReturn);
    DisplayPrompt(kDialing);
    for (int poll = 0; poll < dial_wait_secs * kPollsPerSecond; ++poll) {
        if (carrier()) return Connected();
        if (EscPressed()) return false;
        // What the modem says meanwhile is not wanted.
        purge_buffer();
        mydelay(kPollMs);
    }
    return false;
}

bool Go_AnswerMode() {
    DisplayPrompt(kWaitingForCall);
    send_string(answer_on);
    while (!carrier()) {
        if (EscPressed()) return false;
        mydelay(kAnswerPollMs);
    }
    return Connected();
}

}  // namespace tarrowyn::link
