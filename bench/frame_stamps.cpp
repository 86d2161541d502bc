// Preloaded into a program, this prints the time of every frame that it presents. So the programs
// that players get can be measured as they are.

#include <SDL.h>
#include <dlfcn.h>

#include <chrono>
#include <cstdio>

namespace {

template <typename... Arguments>
int CallAndStamp(const char* name, Arguments... arguments) {
    const auto real = reinterpret_cast<int (*)(Arguments...)>(dlsym(RTLD_NEXT, name));
    const int result = real(arguments...);
    const long long now = std::chrono::steady_clock::now().time_since_epoch().count();
    std::printf("%lld\n", now);
    std::fflush(stdout);
    return result;
}

}  // namespace

int SDL_UpdateWindowSurface(SDL_Window* window) {
    return CallAndStamp(__func__, window);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int numrects) {
    return CallAndStamp(__func__, window, rects, numrects);
}
