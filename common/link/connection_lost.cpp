#include "common/link/connection_lost.h"

#include "common/display/clocks.h"
#include "common/framework/messages.h"

namespace tarrowyn::link {
namespace {

constexpr int kReadingMs = 2000;

}  // namespace

void ShowConnectionLost(std::string_view words) {
    DisplayPrompt(words);
    mydelay(kReadingMs);
}

}  // namespace tarrowyn::link
