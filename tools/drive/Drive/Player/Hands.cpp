/*
 * Wraps the driver's taps and back keys in waiting and checking, so that each touch meets a screen
 * at rest and proves its effect. Open and Visit build on Tap, while ReturnTo presses back until
 * the wanted window is on top or none is open.
 */
#include "Drive/Player/Hands.h"

#include "Drive/Driver.h"
#include "Engine/Core/Error.h"
#include "Engine/World/TouchCamera.h"
#include "Zelt/UI/Windows/Window.h"

#include <algorithm>

namespace Drive::Player {

using Zelt::UI::Windows::StateWindow;
using Zelt::UI::Windows::Window;
using Zelt::UI::Windows::WindowActivity;

namespace {

constexpr double SecondsBetweenTaps = 0.25;
constexpr double LongestWait = 3;
/// Outlasts a window that keeps the player waiting.
constexpr int MostBackKeys = 40;

// The last window in the list counts as the top one.
const Window* TopWindow() {
    const std::vector<Window*> open = WindowActivity::Instance().Windows();
    return open.empty() ? nullptr : open.back();
}

} // namespace

// The windows are collected once, so this object is good for one run only and must be made anew
// after a Restart.
Hands::Hands(Driver& game) : _game(game), _windows(Driver::Find("Windows").FindAll<Window>()) {}

Engine::Object& Hands::Find(std::string_view window, std::string_view path) {
    return Driver::Find(fmt::format("Windows/{}/Panel/Body/{}", window, path));
}

bool Hands::IsOnTop(std::string_view window) {
    const Window* top = TopWindow();
    return top != nullptr && top->Owner().Name() == window;
}

void Hands::Tap(const Engine::Object& target, const std::function<bool()>& hasWorked) {
    // Kept before the tap, which may destroy the target that the error message has to name.
    const std::string path = target.Path();
    WaitUntilStill();
    _game.Tap(target);
    if (!_game.WaitUntil(hasWorked, LongestWait)) {
        throw Engine::Error("A tap on {} does nothing", path);
    }
    _game.Wait(SecondsBetweenTaps);
}

void Hands::Open(std::string_view window, const Engine::Object& opener) {
    Tap(opener, [window] { return IsOnTop(window); });
}

void Hands::Visit(std::string_view window, const Engine::Object& opener) {
    if (!IsOnTop(window)) {
        CloseAll();
        Open(window, opener);
    }
}

void Hands::ReturnTo(std::string_view window) {
    // The comma waits for stillness before every check, so a window that is still closing does not
    // cost another back key.
    for (int keys = 0; WaitUntilStill(), TopWindow() != nullptr && !IsOnTop(window); ++keys) {
        if (keys == MostBackKeys) {
            throw Engine::Error("{} does not close", TopWindow()->Owner().Path());
        }
        _game.Back();
        _game.Wait(SecondsBetweenTaps);
    }
}

// Asks for the camera only when no window is open. After 3 seconds the caller goes on in any case.
void Hands::WaitUntilStill() {
    const auto isSliding = [](const Window* window) {
        return window->State() == StateWindow::Opening || window->State() == StateWindow::Closing;
    };
    const auto& camera = *Driver::Find("Camera").Find<Engine::TouchCamera>();
    _game.WaitUntil(
        [&] { return std::ranges::none_of(_windows, isSliding) && (TopWindow() != nullptr || camera.IsEnabled()); },
        LongestWait);
}

} // namespace Drive::Player
