#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace Engine {
class Object;
}

namespace Zelt::UI::Windows {
class Window;
}

namespace Drive {
class Driver;
}

namespace Drive::Player {

/// Touches at a person's speed, and finds the way between the windows of a started game. A window goes by the name of
/// its object. What does not work out is an Engine::Error.
class Hands {
public:
    explicit Hands(Driver& game);

    /// Something on a window's body.
    static Engine::Object& Find(std::string_view window, std::string_view path);
    static bool IsOnTop(std::string_view window);

    /// Taps once nothing slides any more, and sees that the tap has had its effect.
    void Tap(const Engine::Object& target, const std::function<bool()>& hasWorked);
    /// Taps what opens a window.
    void Open(std::string_view window, const Engine::Object& opener);
    /// Unless the window is on top already, closes all and opens it from the head-up display or the world.
    void Visit(std::string_view window, const Engine::Object& opener);
    /// Closes what lies on top of an open window.
    void ReturnTo(std::string_view window);
    /// This turns down any offer, ad or payment, and takes plain offline earnings.
    void CloseAll() { ReturnTo({}); }

private:
    void WaitUntilStill();

    Driver& _game;
    std::vector<Zelt::UI::Windows::Window*> _windows;
};

} // namespace Drive::Player
