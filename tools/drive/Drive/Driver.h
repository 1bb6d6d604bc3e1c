#pragma once

#include "Drive/Report.h"
#include "Engine/Core/Application.h"
#include "Engine/Scene/Object.h"
#include "Engine/Timing/Clock.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>

namespace Game::Core::Data {
struct GameInfoStateData;
}

namespace Platform {
class Offscreen;
}

namespace Drive {

/// Runs the real game without a window, at a fixed 60 frames a second and as fast as the machine allows. The same
/// options and calls give the same game. What cannot be carried out, and a failure of the game, is an Engine::Error.
///
/// The application exists from the start, but its first scene is loaded with the first frame. Until then a test can
/// plant a save or tell a stand-in to misbehave.
class Driver : Engine::Pinned {
public:
    static constexpr float FrameSeconds = 1.0F / 60;

    struct Options {
        /// Made if it is missing.
        std::string DataFolder;
        /// The game's own content if empty.
        std::string ContentFolder;
        std::uint64_t Seed = 1;
        /// The wall clock at the start, which then moves with the frames and with Away.
        Engine::Instant Now = std::chrono::sys_days{std::chrono::year{2026} / 1 / 1} + std::chrono::hours{12};
        Engine::Vector2 Size{486, 1080};
        Engine::SystemLanguage DeviceLanguage = Engine::SystemLanguage::English;
    };

    explicit Driver(Options options);
    ~Driver();

    Engine::Application& App() { return *_application; }
    Engine::ManualClock& WallClock() { return _wallClock; }
    std::uint64_t Seed() const { return _options.Seed; }

    /// Before the first frame: makes this the game in both local files, in place of what they held.
    static void PlantSave(const Game::Core::Data::GameInfoStateData& record);
    /// Runs until start-up has finished and the start screen is gone, for at most 30 seconds.
    void Ready();

    /// One frame. The file operations begun before it end in it, and the wait for them is not part of its time.
    void Frame() { RunFrame(false); }
    void Wait(double seconds);
    /// Runs frames until the condition holds; false if it still does not after that many seconds.
    bool WaitUntil(const std::function<bool()>& condition, double seconds = 60);
    /// Pauses, moves the wall clock and resumes.
    void Away(double seconds);

    /// The object with that path in the running scene or among those that outlive it, active or not.
    static Engine::Object* TryFind(std::string_view path);
    static Engine::Object& Find(std::string_view path);

    /// The paths of all that a touch would reach right now.
    static std::vector<std::string> List();
    static bool CanTap(std::string_view path);
    /// A real touch, after scrolling or panning to the object. It fails if something else would get the touch.
    void Tap(std::string_view path);
    void Tap(const Engine::Object& target);
    /// Pixels count from the top left, as in a shot.
    void Touch(Engine::Vector2 pixel);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    /// A pinch in the middle of the screen; above 1 brings the world closer.
    void Zoom(float factor);
    void Back();
    /// After a tap on an ad button: sits through the stand-in's card and collects the reward.
    void WatchAd();

    /// Runs frames and draws each.
    void Draw(double seconds);
    /// From now on every frame is drawn, those of taps, drags and waits too.
    void DrawEveryFrame();
    /// Made for the first frame that is drawn.
    Platform::Offscreen& Surface();
    /// Writes the frame as a PNG.
    void Shot(const std::string& file);

    /// Its frame times cover the frames since the previous one.
    Report TakeReport();

    /// The player's quit, with its save.
    void Quit();
    /// A new run on the same data folder and wall clock. Without a Quit first, the old one ends as if killed.
    void Restart();
    /// Starts the run unless it has started: the content is checked then. Any command that needs the game does it.
    void LaunchOnce();

private:
    /// One finger's way, in the engine's pixels.
    struct Stroke {
        Engine::Vector2 From;
        Engine::Vector2 To;
    };

    void RunFrame(bool isDrawn);
    void ThrowIfFailed() const;
    /// Between the engine's pixels, which count from the bottom left, and the driver's.
    Engine::Vector2 Flipped(Engine::Vector2 pixel) const;
    void Gesture(std::span<const Stroke> strokes, int restingFrames = 0);

    Options _options;
    Engine::ManualClock _wallClock;
    std::optional<Engine::Application> _application;
    /// Made for the first frame that is drawn.
    std::unique_ptr<Platform::Offscreen> _surface;
    Engine::Subscription _startUp;
    FrameMeter _frames;
    bool _isLaunched = false;
    bool _isInitialized = false;
    bool _isDrawingEveryFrame = false;
};

} // namespace Drive
