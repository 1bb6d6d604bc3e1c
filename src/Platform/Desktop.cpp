#include "Platform/Desktop.h"

#include "Engine/Core/Browser.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/Screen.h"
#include "Platform/EndSignals.h"
#include "Platform/Pictures.h"
#include "Platform/Rendering/Renderer.h"
#include "Platform/Speakers.h"
#include "Platform/System.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace Platform {

using namespace Engine;

namespace {

constexpr int MouseTouch = 0;
/// By then the start screen is up, and only waiting.
constexpr int WarmUpFrame = 10;
/// A minimised game looks for events this often. SDL's own wait may poll far more often.
constexpr std::chrono::milliseconds IdleInterval{200};
/// Freed memory is given back this often.
constexpr int FramesBetweenReturns = 60;

/// Keeps frames to the rate that the game asks for, by sleeping.
class Pacer {
public:
    /// Waits until the next frame is due, and returns the seconds since the one before.
    float NextFrame(const FramePacing& pacing) {
        if (std::exchange(_isVerticalSyncOn, pacing.IsVerticalSyncOn) != pacing.IsVerticalSyncOn) {
            SDL_GL_SetSwapInterval(pacing.IsVerticalSyncOn ? 1 : 0);
        }
        const int rate = pacing.TargetFrameRate > 0 ? pacing.TargetFrameRate : FramePacing().TargetFrameRate;
        // A late frame is not made up for.
        _due = std::max(_due + Timer::duration(std::chrono::seconds(1)) / rate, Timer::now());
        std::this_thread::sleep_until(_due);
        const Timer::time_point now = Timer::now();
        return std::chrono::duration<float>(now - std::exchange(_previous, now)).count();
    }

    /// The time since the last frame does not count.
    void Skip() { _previous = _due = Timer::now(); }

private:
    using Timer = std::chrono::steady_clock;

    Timer::time_point _previous = Timer::now();
    Timer::time_point _due = _previous;
    std::optional<bool> _isVerticalSyncOn;
};

/// For the benchmarks: when MARIGOLD_FRAME_LOG names a file, each drawn frame adds a line to it with the wall clock in
/// milliseconds since 1970 and the microseconds since the frame before.
class FrameLog {
public:
    FrameLog() {
        if (const char* path = SDL_getenv("MARIGOLD_FRAME_LOG")) {
            _file.reset(std::fopen(path, "w"));
        }
    }

    void Add(float seconds) {
        if (_file) {
            const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            std::fprintf(_file.get(), "%lld %.0f\n", static_cast<long long>(now.count()), seconds * 1e6F);
        }
    }

private:
    std::unique_ptr<std::FILE, decltype(&std::fclose)> _file{nullptr, &std::fclose};
};

void ReportFinger(const SDL_TouchFingerEvent& finger) {
    const int id = MouseTouch + 1 + static_cast<int>(finger.fingerId & 0xFFFFFF);
    const Vector2 position = Vector2(finger.x, 1 - finger.y) * Screen::Current().Size();
    if (finger.type == SDL_FINGERDOWN) {
        Input::Current().Press(id, position);
    } else if (finger.type == SDL_FINGERUP) {
        Input::Current().Release(id, position);
    } else {
        Input::Current().Move(id, position);
    }
}

void OpenAddress(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", address, SDL_GetError());
    }
}

} // namespace

Desktop::Desktop(std::optional<Vector2Int> size)
    : _window(GlWindow::Kind::OnDesktop, size), _speakers(std::make_unique<Speakers>()) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_EnableScreenSaver();
    SDL_StopTextInput();
}

Desktop::~Desktop() = default;

void Desktop::Run(Application& application, const std::function<void()>& launch) {
    IAudioOutput::Current() = _speakers.get();
    const Subscription browsing = Browser::Current().Opening.Subscribe(&OpenAddress);
    std::size_t failuresBefore = 0;
    {
        const EndSignals signals;
        SetWindowIcon(_window.Handle(), "Icons/Marigold");
        MeasureScreen();
        Renderer renderer;
        launch();
        const std::optional<std::string> driverFailure = Play(application, renderer);
        if (GlWindow::IsDisplayLost()) {
            Log::Warning("The connection to the display was lost, and the game ends.");
        }
        // The game itself cannot go on, and has nothing sound to save.
        if (application.Failure()) {
            throw Error("{}", *application.Failure());
        }
        if (driverFailure) {
            application.Fail(*driverFailure);
        }
        failuresBefore = application.Failures().size();
        application.Quit();
    }
    // Most likely the save at the end failed, which a player who started the game from a desktop would never learn
    // from the log. The signals that ask to end act as before again: there is nothing left to save.
    std::string told;
    for (auto each = application.Failures().begin() + static_cast<std::ptrdiff_t>(failuresBefore);
         each != application.Failures().end(); ++each) {
        told += (told.empty() ? "" : "\n\n") + *each;
    }
    if (!told.empty() && !GlWindow::IsDisplayLost()) {
        ShowFailure(told);
    }
    if (application.Failure()) {
        throw Error("{}", *application.Failure());
    }
}

std::optional<std::string> Desktop::Play(Application& application, Renderer& renderer) {
    Pacer pacer;
    FrameLog frameLog;
    int framesDrawn = 0;
    int framesSinceReturn = 0;
    const auto isEnding = [&] {
        return _isClosing || EndSignals::Received() != 0 || GlWindow::IsDisplayLost() || application.Failure();
    };
    while (!isEnding()) {
        float seconds = 0;
        if (application.IsPaused()) {
            std::this_thread::sleep_for(IdleInterval);
            pacer.Skip();
        } else {
            seconds = pacer.NextFrame(FramePacing::Current());
        }
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Handle(event);
        }
        _speakers->Feed();
        if (isEnding() || application.IsPaused()) {
            continue;
        }
        application.RunFrame(seconds);
        DrawList::Current().Collect();
        try {
            renderer.Draw(DrawList::Current(), nullptr, Screen::Current().Size());
            if (!_window.IsDisplayThere()) {
                return std::nullopt;
            }
            SDL_GL_SwapWindow(_window.Handle());
            if (framesDrawn < WarmUpFrame && ++framesDrawn == WarmUpFrame) {
                renderer.WarmUp(Screen::Current().Size());
            }
        } catch (const Error& error) {
            // The game itself is sound, and is saved.
            return error.what();
        }
        frameLog.Add(seconds);
        if (++framesSinceReturn == FramesBetweenReturns) {
            framesSinceReturn = 0;
            ReturnFreedMemory();
        }
    }
    return std::nullopt;
}

void Desktop::Handle(const SDL_Event& event) {
    Input& input = Input::Current();
    switch (event.type) {
    case SDL_QUIT:
        _isClosing = true;
        break;
    case SDL_WINDOWEVENT:
        Handle(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.Press(MouseTouch, ToPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.Release(MouseTouch, ToPixels(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        input.Move(MouseTouch, ToPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEWHEEL:
        input.TurnWheel(event.wheel.preciseY, ToPixels(event.wheel.mouseX, event.wheel.mouseY));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        ReportFinger(event.tfinger);
        break;
    case SDL_KEYDOWN:
        if (event.key.repeat == 0 && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
            input.PressBack();
        }
        break;
    default:
        break;
    }
}

void Desktop::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        MeasureScreen();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        SetMinimised(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        SetMinimised(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        Input::Current().CancelTouches();
        break;
    default:
        break;
    }
}

void Desktop::SetMinimised(bool isMinimised) {
    _speakers->SetPaused(isMinimised);
    Application::Current().SetPaused(isMinimised);
}

void Desktop::MeasureScreen() const {
    Vector2Int pixels(0);
    SDL_GL_GetDrawableSize(_window.Handle(), &pixels.x, &pixels.y);
    Screen::Current().Resize(glm::max(pixels, 1));
}

Vector2 Desktop::ToPixels(int x, int y) const {
    Vector2Int units(0);
    SDL_GetWindowSize(_window.Handle(), &units.x, &units.y);
    const Vector2 share = (Vector2(x, y) + 0.5F) / Vector2(glm::max(units, 1));
    return Vector2(share.x, 1 - share.y) * Screen::Current().Size();
}

void ShowFailure(const std::string& message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Marigold Mall", message.c_str(), nullptr);
}

} // namespace Platform
