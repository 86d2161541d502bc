#include "platform/sdl/desktop_pointer.h"

#include <SDL.h>

#include "platform/frame.h"

namespace tarrowyn::platform {
namespace {

// Longer than a chip's click or a card's flight, through which the two would flicker in turn.
constexpr std::chrono::milliseconds kLongAbsence{700};

}  // namespace

void DesktopPointer::Update(std::span<const host::Event> events) {
    bool moved = false;
    for (const host::Event& event : events) {
        if (const auto* const move = std::get_if<host::PointerMoved>(&event)) {
            moved = true;
            onPicture_ = move->IsOnPicture();
        }
    }
    if (FrameHasPointer()) gamePointerSeen_ = host::Now();

    if (!onPicture_ || (moved && host::Now() - gamePointerSeen_ > kLongAbsence)) {
        SDL_ShowCursor(SDL_ENABLE);
    } else if (FrameHasPointer()) {
        SDL_ShowCursor(SDL_DISABLE);
    }
}

}  // namespace tarrowyn::platform
