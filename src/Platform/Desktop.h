#pragma once

#include "Engine/Core/Application.h"
#include "Platform/GlWindow.h"

#include <functional>
#include <optional>
#include <string>

union SDL_Event;
struct SDL_WindowEvent;

namespace Platform {

class Renderer;
class Speakers;

/// The game's window with its input and its sound. It serves one run of the application, and outlives it.
class Desktop : Engine::Pinned {
public:
    /// Without a size the window is shaped like a phone, and fits the display.
    explicit Desktop(std::optional<Engine::Vector2Int> size);
    ~Desktop();

    /// Calls `launch`, and runs frames until the window is closed, the process is asked to end, the display is lost
    /// or the graphics driver fails; then quits the application, which saves. Its failure is thrown as an Error; one
    /// that comes of quitting, such as a save that failed, is first shown in a box while the window is still there.
    /// A run that the application itself ended as failed is not quit.
    void Run(Engine::Application& application, const std::function<void()>& launch);

private:
    /// Runs frames until the run should end. Returns the graphics driver's failure, if that ended it.
    std::optional<std::string> Play(Engine::Application& application, Renderer& renderer);
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetMinimised(bool isMinimised);
    void MeasureScreen() const;
    /// From the window's own units, which run from its top left.
    Engine::Vector2 ToPixels(int x, int y) const;

    GlWindow _window;
    /// Without a device it stays silent.
    std::unique_ptr<Speakers> _speakers;
    bool _isClosing = false;
};

/// Tells a player who may have started the game without a terminal why it does not open, in a box of its own.
/// Returns once the box is closed; at once if there is no display.
void ShowFailure(const std::string& message);

} // namespace Platform
