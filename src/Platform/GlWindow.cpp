#include "Platform/GlWindow.h"

#include "Engine/Core/Error.h"
#include "Platform/System.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <atomic>
#include <cstdlib>

namespace Platform {

namespace {

/// Without a graphics card Mesa draws on as many threads as there are cores. Beyond a few they wait on each other more
/// than they draw, and each frame costs far more processor time than it saves. A setting of one's own still holds.
constexpr const char* SoftwareThreads = "6";

Engine::Vector2Int PhoneOnDisplay() {
    const Engine::Vector2Int phone{486, 1080};
    SDL_Rect display{};
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) {
        return phone;
    }
    // The rest of the height is for the title bar.
    return phone * (display.h * 92 / 100) / phone.y;
}

std::atomic<bool> isDisplayLost{false};

/// Xlib calls it when the connection breaks, and then calls the exit handler, which by default ends the program.
int OnDisplayLost(Display* /*display*/) {
    isDisplayLost = true;
    return 0;
}

void GoOnWithoutDisplay(Display* /*display*/, void* /*data*/) {}

/// So that the loss of the display ends the run as the host ends it, with its save, and not the program at once.
/// Returns the X11 display, if it is one.
Display* WatchDisplay(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    XSetIOErrorHandler(&OnDisplayLost);
    XSetIOErrorExitHandler(system.info.x11.display, &GoOnWithoutDisplay, nullptr);
    return system.info.x11.display;
}

} // namespace

GlWindow::Video::Video(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL falls back on a driver that shows nothing. The environment's own choice still holds.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "wayland,x11" : "x11");
    }
    // The host decides what a signal means.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    ::setenv("LP_NUM_THREADS", SoftwareThreads, 0);
    const DriverStartUp startUp;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw Engine::Error("There is no display to open a window on ({}). Start the game from a desktop.",
                            SDL_GetError());
    }
}

GlWindow::Video::~Video() {
    // It would wait for the display to answer, for ever.
    if (!IsDisplayLost()) {
        SDL_Quit();
    }
}

GlWindow::GlWindow(Kind kind, std::optional<Engine::Vector2Int> size)
    : _video(kind), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    KeepFreedMemory();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Engine::Vector2Int units = size.value_or(PhoneOnDisplay());
    const DriverStartUp startUp;
    _window.reset(SDL_CreateWindow("Marigold Mall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, units.x, units.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(_window.get()));
    }
    if (!_context) {
        throw Engine::Error("OpenGL ES 3 is not available ({}). Install or update the graphics driver.",
                            SDL_GetError());
    }
    if (kind == Kind::OnDesktop) {
        _display = WatchDisplay(_window.get());
    }
}

GlWindow::~GlWindow() {
    // Both would wait for the display to answer, for ever. The program is about to end.
    if (IsDisplayLost()) {
        static_cast<void>(_context.release());
        static_cast<void>(_window.release());
    }
}

bool GlWindow::IsDisplayLost() {
    return isDisplayLost;
}

bool GlWindow::IsDisplayThere() const {
    if (_display != nullptr && !isDisplayLost) {
        XEventsQueued(static_cast<Display*>(_display), QueuedAfterReading);
    }
    return !isDisplayLost;
}

} // namespace Platform
