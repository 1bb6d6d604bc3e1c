/*
 * Runs the game's life: setting up the shared objects, stepping frames, pausing, quitting and
 * gathering failures. The constructor points the clock, random source, resources and files at this
 * run's setup. RunFrame then drives them in a fixed order, from input through updates, tweens and
 * layout to the stage's end of frame. Once Quit has been called, frames and changes of pause are
 * ignored, while failures are still taken.
 */
#include "Engine/Core/Application.h"

#include "Engine/Core/Frame.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Mailbox.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Resources.h"
#include "Engine/Timing/Clock.h"
#include "Engine/Timing/Scheduler.h"
#include "Engine/Timing/Tween.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float LongestFrameSeconds = 1.0F / 3;

} // namespace

// The lock reads _setup, not the parameter, which has been moved from by then.
Application::Application(Setup setup) : _setup(std::move(setup)), _dataFolderLock(_setup.DataFolder) {
    Static<Application*>() = this;
    Clock::Current().Follow(_setup.WallClock);
    Random::Shared() = Random(_setup.Seed);
    Resources::Current().SetFolder(_setup.ContentFolder);
    Files::Current().Guard(&_dataFolderLock);
}

Application::~Application() {
    // Components first, while every static that they may ask for is still there.
    Stage::Current().Clear();
    // Cleared while the folder lock still exists, since Files was given a pointer to it.
    _statics.Clear();
}

Application& Application::Current() {
    return *Static<Application*>();
}

std::string_view Application::Version() {
    return MARIGOLD_VERSION;
}

int Application::DataFolderRemakes() const {
    return Files::Current().FolderRemakes();
}

const std::optional<std::string>& Application::DataFolderLoss() const {
    return Files::Current().FolderLoss();
}

void Application::RunFrame(float seconds) {
    if (_isPaused || _hasQuit) {
        return;
    }
    // After a stall of 2 s the game moves on by a third of a second, and a negative time counts as
    // 0.
    seconds = std::clamp(seconds, 0.0F, LongestFrameSeconds);
    auto& steps = FrameSteps::Current();
    auto& mailbox = Mailbox::Main();
    auto& scheduler = Scheduler::Current();

    Clock::Current().BeginFrame(seconds);
    scheduler.BeginFrame();
    // Collected before anything runs, so that no thread's speed decides whether this frame's work ends in this frame.
    mailbox.Collect();

    Input::Current().BeginFrame();
    steps.Input.Raise(seconds);
    mailbox.RunCollected();
    steps.Update.Raise(seconds);
    scheduler.RunDue();
    TweenPlayer::Current().Advance(seconds);
    steps.Navigation.Raise(seconds);
    steps.Animation.Raise(seconds);
    steps.Layout.Raise(seconds);
    scheduler.RunEndOfFrame();
    Stage::Current().EndFrame();
}

void Application::SetPaused(bool isPaused) {
    if (_isPaused != isPaused && !_hasQuit) {
        _isPaused = isPaused;
        PauseChanged.Raise(isPaused);
    }
}

void Application::Quit() {
    // Set before Quitting is raised, so a handler that calls Quit again returns here.
    if (std::exchange(_hasQuit, true)) {
        return;
    }
    Files::Current().Finish();
    Quitting.Raise();
    Files::Current().Finish();
    // Unless a failure of the quit's save has told of it already.
    const auto& loss = DataFolderLoss();
    // Looks for the reason inside each message, since a failed save may have wrapped it in words
    // of its own.
    if (loss && std::ranges::none_of(
                    _failures, [&](const std::string& failure) { return failure.find(*loss) != std::string::npos; })) {
        Fail(fmt::format("{}.", *loss));
    }
}

void Application::Fail(std::string message) {
    // A repeated message is dropped, so a failure that recurs is neither listed nor logged twice.
    if (std::ranges::find(_failures, message) != _failures.end()) {
        return;
    }
    // Copied, because the message may be moved into _failure just below.
    _failures.push_back(message);
    if (!_failure) {
        _failure = std::move(message);
    } else {
        Log::Error("{}", message);
    }
}

} // namespace Engine
