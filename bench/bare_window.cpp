// The least that an SDL program with a window costs: the yardstick for start-up time and memory.

#include <SDL.h>

int main() {
    constexpr int kWidth = 1280;
    constexpr int kHeight = 960;

    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* const window = SDL_CreateWindow("Bare", 0, 0, kWidth, kHeight, 0);
    if (window == nullptr) return 1;
    SDL_FillRect(SDL_GetWindowSurface(window), nullptr, 0);
    SDL_UpdateWindowSurface(window);
    for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
    }
}
