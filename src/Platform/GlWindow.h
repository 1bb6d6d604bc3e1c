#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Pinned.h"

#include <memory>
#include <optional>

struct SDL_Window;

namespace Platform {

/// An SDL window with a current OpenGL ES 3 context. An Error says what is missing if there can be none.
class GlWindow : Engine::Pinned {
public:
    enum class Kind { OnDesktop, Offscreen };

    /// Without a size it is shaped like a phone, and fits the display.
    GlWindow(Kind kind, std::optional<Engine::Vector2Int> size);
    ~GlWindow();

    SDL_Window* Handle() const { return _window.get(); }

    /// The display's server has gone, or its connection broke: the window shows nothing any more, and nothing should
    /// ask the display for anything, since what waits for an answer would wait for ever. Without this watch the
    /// connection's end would end the program at once.
    static bool IsDisplayLost();
    /// Reads what the display has sent, without waiting, and so learns whether it is lost. Before a swap: a swap on
    /// a connection that has broken unnoticed keeps the software driver busy for half a minute.
    bool IsDisplayThere() const;

private:
    struct Video : Engine::Pinned {
        explicit Video(Kind kind);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    /// Of an X11 window.
    void* _display = nullptr;
};

} // namespace Platform
