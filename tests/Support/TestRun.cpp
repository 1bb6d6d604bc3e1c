/*
 * Runs a real application frame by frame on a manual wall clock. Frame is the one step that the
 * waiting methods are built on, while Away moves the clock without any frame. Restart replaces the
 * application but leaves Data and WallClock, so saved files and the time carry over.
 */
#include "Support/TestRun.h"

#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Resources.h"

#include <cmath>

namespace Support {

using namespace std::chrono;

TestRun::TestRun(Options options) : WallClock(sys_days{2026y / January / 1} + 12h), _options(std::move(options)) {
    if (_options.ContentFolder.empty()) {
        _options.ContentFolder = Engine::Resources::DefaultFolder();
    }
    Restart();
}

Engine::Object& TestRun::Root() {
    return Engine::Stage::Current().Root();
}

void TestRun::Frame(float seconds) {
    // Waiting first makes the result of a file operation independent of the speed of the disk.
    Engine::Files::Current().WaitUntilIdle();
    WallClock.Advance(seconds);
    _application->RunFrame(seconds);
}

void TestRun::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void TestRun::Wait(double seconds) {
    // Rounds to whole frames: 5.2 seconds are 312 frames.
    Frames(static_cast<int>(std::lround(seconds / FrameSeconds)));
}

bool TestRun::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is checked before each frame and once more after the last, so zero seconds
    // still check it once.
    for (auto frames = std::lround(seconds / FrameSeconds); frames > 0 && !condition(); --frames) {
        Frame();
    }
    return condition();
}

void TestRun::Away(double seconds) {
    _application->SetPaused(true);
    WallClock.Advance(seconds);
    _application->SetPaused(false);
}

void TestRun::Restart() {
    // emplace destroys the old application before it builds the new one, so the two never share
    // the folder. References into the old one dangle afterwards.
    _application.emplace(Engine::Application::Setup{.WallClock = WallClock,
                                                    .DataFolder = Data.Path(),
                                                    .ContentFolder = _options.ContentFolder,
                                                    .Seed = _options.Seed,
                                                    .DeviceLanguage = _options.DeviceLanguage});
}

} // namespace Support
