// The yardstick for the game's window: an SDL window of the same size with an OpenGL ES 3 context and 4x
// multisampling, which only clears and swaps, 60 times a second. It draws the clear colour the game's start screen
// uses, so that a script can see when it is up. Like the game, it logs its frames to the file that MARIGOLD_FRAME_LOG
// names.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv) {
    int width = 486;
    int height = 1080;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "Usage: marigold-bare-window [WIDTHxHEIGHT]\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "marigold-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 4);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "marigold-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);

    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / 60;
    Clock::time_point due = Clock::now();
    Clock::time_point previous = due;
    const char* logPath = SDL_getenv("MARIGOLD_FRAME_LOG");
    std::FILE* log = logPath != nullptr ? std::fopen(logPath, "w") : nullptr;
    for (bool isOpen = true; isOpen;) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            isOpen = isOpen && event.type != SDL_QUIT;
        }
        glClearColor(0.98F, 0.85F, 0.55F, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (log != nullptr) {
            const Clock::time_point now = Clock::now();
            std::fprintf(
                log, "%lld %lld\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                           std::chrono::system_clock::now().time_since_epoch())
                                           .count()),
                static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now - previous).count()));
            previous = now;
        }
        due = std::max(due + interval, Clock::now());
        std::this_thread::sleep_until(due);
    }
    if (log != nullptr) {
        std::fclose(log);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
