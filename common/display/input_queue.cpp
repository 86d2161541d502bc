/*
 * Holds events in the order of their arrival: QueueEvent adds at the back, and GetMouseEvent moves
 * the front one into Mevent.
 */
#include "common/display/input_queue.h"

#include <deque>

#include "platform/run_state.h"

namespace tarrowyn {
namespace {

constexpr std::size_t kQueueRoom = 32;

std::deque<MouseEvents> mouseActions;

}  // namespace

MouseEvents Mevent;
const platform::RunState atStart(mouseActions, Mevent);

void QueueEvent(const MouseEvents& event) {
    if (mouseActions.size() >= kQueueRoom) return;
    const bool followsMove = !mouseActions.empty() && mouseActions.back().act == EventType::Move;
    // Two moves in a row leave the later one; a click between them keeps both, so it stays in its
    // place.
    if (event.act == EventType::Move && followsMove) mouseActions.pop_back();
    mouseActions.push_back(event);
}

EventType GetMouseEvent() {
    if (mouseActions.empty()) {
        // The other fields keep the values of the last event.
        Mevent.act = EventType::None;
    } else {
        Mevent = mouseActions.front();
        mouseActions.pop_front();
    }
    return Mevent.act;
}

void FlushMouse() {
    mouseActions.clear();
}

}  // namespace tarrowyn
