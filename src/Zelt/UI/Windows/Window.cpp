/*
 * Runs windows through Opening, Open, Closing and Close, raising an event at each step and leaving
 * the visible part to the animation on the same object. An opened window joins the WindowActivity
 * stack, which drops it on its Closing and sends the back key to the top entry. The other
 * components here open, hide or time out windows through those same calls and events.
 */
#include "Zelt/UI/Windows/Window.h"

#include "Engine/Core/Error.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/Controls.h"
#include "Engine/Timing/Routine.h"
#include "Zelt/UI/Windows/WindowAnimations.h"

namespace Zelt::UI::Windows {

void Window::Open() {
    Enter(StateWindow::Opening, Opening);
    // A listener may close the window again at either step, and the later call holds.
    if (_state == StateWindow::Opening) {
        Animation().Open([this] { Enter(StateWindow::Open, Opened); });
    }
    // Open is possible here already, because an animation may call back before it returns, as the
    // instant one does.
    if (_state == StateWindow::Opening || _state == StateWindow::Open) {
        WindowActivity::Instance().Add(*this);
    }
}

void Window::Close() {
    if (IsLocked) {
        return;
    }
    Enter(StateWindow::Closing, Closing);
    // A Closing listener may have reopened the window, and then the closing animation must not
    // start.
    if (_state == StateWindow::Closing) {
        Animation().Close([this] { Enter(StateWindow::Close, Closed); });
    }
}

void Window::OnCreate() {
    for (const Engine::Button* button : _setup.CloseButtons) {
        ListenForLife(button->Clicked, [this] { Close(); });
    }
}

Animations::Common::IWindowAnimation& Window::Animation() {
    // Looked up at the first use and kept from then on.
    if (_windowAnimation == nullptr) {
        _windowAnimation = Owner().Find<Animations::Common::IWindowAnimation>();
    }
    if (_windowAnimation == nullptr) {
        throw Engine::Error("The window \"{}\" has no animation", Owner().Path());
    }
    return *_windowAnimation;
}

void Window::Enter(StateWindow state, Engine::Event<Window&>& event) {
    // Set before the event, so listeners read the new state and may change it again.
    _state = state;
    event.Raise(*this);
}

void WindowActivity::Add(Window& window) {
    const auto drop = [this](const Window& closing) {
        // Removes every entry of the closing window, since opening it twice adds it twice, and
        // clears out entries whose window is gone.
        std::erase_if(_windows,
                      [&closing](const Entry& entry) { return !entry.Target || entry.Target.Get() == &closing; });
    };
    _windows.push_back({&window, window.Closing.Subscribe(drop)});
}

std::vector<Window*> WindowActivity::Windows() const {
    std::vector<Window*> windows;
    for (const Entry& entry : _windows) {
        if (entry.Target) {
            windows.push_back(entry.Target.Get());
        }
    }
    return windows;
}

void WindowActivity::OnEnable() {
    EveryFrame([this](float) {
        if (!IsActive || !Engine::Input::Current().WasBackPressed()) {
            return;
        }
        if (const auto windows = Windows(); !windows.empty()) {
            // Only the top window is asked. If it is locked it stays, and the windows beneath it
            // are not tried.
            windows.back()->Close();
        }
    });
}

void WindowOpener::OnCreate() {
    for (const WindowData& data : _windows) {
        ListenForLife(data.OpenButton.Clicked, [&window = data.Window] { window.Open(); });
    }
}

void WindowHidingTracking::OnEnable() {
    ListenWhileEnabled(_setup.TrackingWindow.Opening, [this] {
        _setup.CurrentWindow.HidingController()->Hide();
        _untilClosing = _setup.TrackingWindow.Closing.Subscribe([this] {
            // Serves one closing; the next Opening subscribes anew.
            _untilClosing.Reset();
            _setup.CurrentWindow.HidingController()->Show();
        });
    });
}

void Block::BlockWindow::Open() {
    Window::Open();
    // Opening again starts the five seconds afresh.
    _timeout.Stop();
    _timeout = Start(CloseAfterTimeout());
}

void Block::BlockWindow::Close() {
    _timeout.Stop();
    Window::Close();
}

Engine::Routine Block::BlockWindow::CloseAfterTimeout() {
    co_await Engine::Seconds(5);
    // Calls the base directly, because the override would stop the very routine that is running
    // here.
    Window::Close();
}

} // namespace Zelt::UI::Windows
