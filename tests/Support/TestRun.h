#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Clock.h"
#include "Support/TemporaryFolder.h"

#include <functional>
#include <optional>

namespace Support {

/// A real application with an empty scene, a data folder of its own and a hand-driven clock.
/// Declare it before whatever else the test makes, or derive the fixture from it.
class TestRun {
public:
    static constexpr float FrameSeconds = 1.0F / 60;

    struct Options {
        /// The game's own content if empty.
        std::string ContentFolder;
        std::uint64_t Seed = 1;
        Engine::SystemLanguage DeviceLanguage = Engine::SystemLanguage::English;
    };

    TestRun() : TestRun(Options{}) {}
    explicit TestRun(Options options);

    Engine::Application& App() { return *_application; }
    static Engine::Object& Root();

    /// One frame. The wall clock moves with it, and the file operations begun before it end in it.
    void Frame(float seconds = FrameSeconds);
    void Frames(int count);
    void Wait(double seconds);
    /// Runs frames until the condition holds; false if it still does not after that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);
    /// Pauses, moves the wall clock and resumes.
    void Away(double seconds);
    /// Destroys the application without a quit, and starts an empty one on the same data folder and clock.
    void Restart();

    TemporaryFolder Data;
    /// Starts at noon UTC on 1 January 2026.
    Engine::ManualClock WallClock;

private:
    Options _options;
    std::optional<Engine::Application> _application;
};

} // namespace Support
