// Preloaded into the game to time its start: at the first frame that it shows, it prints how long that took since
// FIRST_FRAME_SINCE (microseconds of the Unix epoch, such as bash's $EPOCHREALTIME without the point) and ends the
// process at once. docs/performance.md shows the command.
#include <dlfcn.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto next = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    next(window);
    const char* since = std::getenv("FIRST_FRAME_SINCE");
    if (!since)
        return;
    const auto now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch());
    std::fprintf(stderr, "first_frame_ms=%.1f\n", double(now.count() - std::strtoll(since, nullptr, 10)) / 1000);
    _exit(0);
}
