#pragma once

#include "Zelt/Common/Singleton.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Zelt::UI::Windows {

namespace Animations {
class HidingAnimation;
namespace Common {
class IWindowAnimation;
}
} // namespace Animations

enum class StateWindow { Opening, Open, Closing, Close };

/// A dialog. The window animation on the same object does the showing and hiding.
///
/// Neither Open nor Close looks at the state: each runs its steps again, and cancels the animation under way, whose
/// Opened or Closed then never comes.
class Window : public Engine::Component {
public:
    struct Setup {
        std::vector<Engine::Button*> CloseButtons;
        Animations::HidingAnimation* HidingController = nullptr;
    };

    explicit Window(Setup setup) : _setup(std::move(setup)) {}

    virtual void Open();
    virtual void Close();

    StateWindow State() const { return _state; }
    /// Opening or open.
    bool IsShown() const { return _state == StateWindow::Opening || _state == StateWindow::Open; }
    /// Null if the window is never hidden behind another.
    Animations::HidingAnimation* HidingController() const { return _setup.HidingController; }

    /// While set, Close does nothing.
    bool IsLocked = false;

    Engine::Event<Window&> Opening;
    Engine::Event<Window&> Opened;
    Engine::Event<Window&> Closing;
    Engine::Event<Window&> Closed;

protected:
    void OnCreate() override;

private:
    Animations::Common::IWindowAnimation& Animation();
    void Enter(StateWindow state, Engine::Event<Window&>& event);

    Setup _setup;
    Animations::Common::IWindowAnimation* _windowAnimation = nullptr;
    StateWindow _state = StateWindow::Close;
};

/// The stack of open windows. The back key closes the topmost.
class WindowActivity final : public Zelt::Common::SingletonBehaviour<WindowActivity> {
public:
    /// The window stays on the stack until its Closing.
    void Add(Window& window);
    /// In the order in which they were opened.
    std::vector<Window*> Windows() const;

    /// Whether the back key is handled.
    bool IsActive = false;

private:
    struct Entry {
        Engine::Weak<Window> Target;
        Engine::Subscription UntilClosing;
    };

    void OnEnable() override;

    std::vector<Entry> _windows;
};

/// Marks a button that closes its window.
class CloseWindowButton final : public Engine::Component {};

/// Opens windows from their buttons.
class WindowOpener final : public Engine::Component {
public:
    struct WindowData {
        Windows::Window& Window;
        Engine::Button& OpenButton;
    };

    struct Setup {
        std::vector<WindowData> Windows;
    };

    explicit WindowOpener(Setup setup) : _windows(std::move(setup.Windows)) {}

private:
    void OnCreate() override;

    std::vector<WindowData> _windows;
};

/// Fades a window out for as long as another is shown over it.
class WindowHidingTracking final : public Engine::Component {
public:
    struct Setup {
        /// Has a hiding controller.
        Window& CurrentWindow;
        Window& TrackingWindow;
    };

    explicit WindowHidingTracking(Setup setup) : _setup(setup) {}

private:
    void OnEnable() override;

    Setup _setup;
    Engine::Subscription _untilClosing;
};

namespace Block {

/// Keeps the player waiting, for five seconds at most.
class BlockWindow final : public Window {
public:
    using Window::Window;

    void Open() override;
    void Close() override;

private:
    Engine::Task<void> CloseAfterTimeout();

    Engine::JobHandle _timeout;
};

} // namespace Block

} // namespace Zelt::UI::Windows
