/*
 * Steps the application frame by frame on clocks that move by a fixed amount, so that the speed of
 * the machine does not change a run. Waiting and drawing come down to RunFrame, which launches the
 * game on first use, lets file work finish, moves the wall clock, runs one frame, draws it if
 * asked, and throws if the game has failed. Restart replaces the application and resets what
 * belongs to one run, while the options, the wall clock and the frame meter carry over.
 */
#include "Drive/Driver.h"

#include "Engine/Input/Screen.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Resources.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Platform/Offscreen.h"
#include "Platform/Pictures.h"
#include "Scenes/Scenes.h"
#include "Services/LocalAds.h"
#include "Zelt/Initialization/Initializer.h"
#include "Zelt/Saving/LocalSaveLoad.h"

#include <cmath>
#include <filesystem>

namespace Drive {

namespace {

constexpr double ReadySeconds = 30;

// Rounds to the nearest frame: 0.25 seconds give 15 frames, while 0.005 seconds are 0.3 of a frame
// and give none.
std::int64_t FramesIn(double seconds) {
    return std::llround(seconds / Driver::FrameSeconds);
}

} // namespace

// The clock is set from _options because the parameter has been moved from by then, so _options
// must stay declared before _wallClock.
Driver::Driver(Options options) : _options(std::move(options)), _wallClock(_options.Now) {
    if (_options.ContentFolder.empty()) {
        _options.ContentFolder = Engine::Resources::DefaultFolder();
    }
    std::error_code failure;
    std::filesystem::create_directories(_options.DataFolder, failure);
    if (failure) {
        throw Engine::Error("Cannot make the data folder {}: {}", _options.DataFolder, failure.message());
    }
    Restart();
}

// Defined here because the header only declares Platform::Offscreen, and the unique_ptr needs the
// whole type to delete it.
Driver::~Driver() = default;

void Driver::PlantSave(const Game::Core::Data::GameInfoStateData& record) {
    const std::string text = Game::Core::Saving::SaveLoadDataConvertor::GetText(record, true);
    const Zelt::Saving::FileSaveLoad files;
    files.Save(text, Zelt::Saving::MainFileName);
    files.Save(text, Zelt::Saving::BackupFileName);
}

void Driver::Ready() {
    // The missing start screen proves nothing alone: it may not have come yet. Both conditions
    // together mean that it has gone.
    if (!WaitUntil([this] { return _isInitialized && TryFind("StartScreen") == nullptr; }, ReadySeconds)) {
        throw Engine::Error("The game has not started after {} seconds", ReadySeconds);
    }
}

void Driver::Wait(double seconds) {
    for (auto frames = FramesIn(seconds); frames > 0; --frames) {
        Frame();
    }
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
    LaunchOnce();
    // The condition is checked before the first frame and after each one, so one that holds
    // already costs no frame. For 3 seconds that is at most 180 frames and 181 checks.
    for (auto frames = FramesIn(seconds); !condition(); --frames) {
        if (frames <= 0) {
            return false;
        }
        Frame();
    }
    return true;
}

void Driver::Away(double seconds) {
    LaunchOnce();
    _application->SetPaused(true);
    // The clock must move between pausing and resuming, so that the game finds the time gone when
    // it resumes. No frame runs meanwhile.
    _wallClock.Advance(seconds);
    _application->SetPaused(false);
}

Engine::Object* Driver::TryFind(std::string_view path) {
    const auto& stage = Engine::Stage::Current();
    Engine::Object* found = stage.Root().FindChild(path);
    return found != nullptr ? found : stage.Survivors().FindChild(path);
}

Engine::Object& Driver::Find(std::string_view path) {
    Engine::Object* found = TryFind(path);
    if (found == nullptr) {
        throw Engine::Error("There is no object {}", path);
    }
    return *found;
}

void Driver::WatchAd() {
    const auto& card = Services::LocalAds::Current().Presenter.Card();
    if (!WaitUntil([&card] { return card && card->SecondsLeft == 0; }, 20)) {
        throw Engine::Error("No ad has been shown");
    }
    Tap("Overlay/AdCard/Panel/Body/Collect");
    // The card's object has to stay in the tree and just turn inactive, since Find throws if it is
    // gone.
    WaitUntil([] { return !Find("Overlay/AdCard").IsActive(); });
}

void Driver::Draw(double seconds) {
    // Setting the surface up is no part of the first frame's time.
    Surface();
    for (auto frames = FramesIn(seconds); frames > 0; --frames) {
        RunFrame(true);
    }
}

void Driver::DrawEveryFrame() {
    // RunFrame draws through _surface without making it, so it must exist before the flag is set.
    Surface();
    _isDrawingEveryFrame = true;
}

void Driver::Shot(const std::string& file) {
    LaunchOnce();
    Surface().SavePng(file);
    _frames.SetDrawCalls(_surface->DrawCalls());
}

Report Driver::TakeReport() {
    return MakeReport(std::exchange(_frames, {}));
}

void Driver::Quit() {
    _application->Quit();
    ThrowIfFailed();
}

void Driver::Restart() {
    // The surface and the flag go together: with the flag left on, the next frame would draw
    // through a null pointer.
    _surface.reset();
    _isDrawingEveryFrame = false;
    _application.emplace(Engine::Application::Setup{.WallClock = _wallClock,
                                                    .DataFolder = _options.DataFolder,
                                                    .ContentFolder = _options.ContentFolder,
                                                    .Seed = _options.Seed,
                                                    .DeviceLanguage = _options.DeviceLanguage});
    Engine::Screen::Current().Resize(_options.Size);
    _isLaunched = false;
    _isInitialized = false;
    // Subscribed before the launch, which waits for the first command that needs it, so that the
    // event cannot be missed.
    _startUp = Zelt::Initialization::Initializer::Initialized().Subscribe([this] { _isInitialized = true; });
}

void Driver::LaunchOnce() {
    // The flag is set before the work, so later calls return at once even if this launch throws.
    if (!std::exchange(_isLaunched, true)) {
        // As the window does, so that a picture that cannot be drawn stops both.
        Platform::CheckPictures();
        Scenes::Launch();
        Engine::Files::Current().WaitUntilIdle();
    }
}

void Driver::RunFrame(bool isDrawn) {
    LaunchOnce();
    // Waiting here ties the end of file work to a certain frame instead of to the speed of the
    // disk, and keeps it out of the measured time.
    Engine::Files::Current().WaitUntilIdle();
    _wallClock.Advance(FrameSeconds);

    const auto start = std::chrono::steady_clock::now();
    _application->RunFrame(FrameSeconds);
    if (isDrawn || _isDrawingEveryFrame) {
        _surface->Draw();
        _frames.SetDrawCalls(_surface->DrawCalls());
    }
    _frames.Add(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    ThrowIfFailed();
}

Platform::Offscreen& Driver::Surface() {
    if (!_surface) {
        _surface = std::make_unique<Platform::Offscreen>();
    }
    return *_surface;
}

void Driver::ThrowIfFailed() const {
    if (const auto& failure = _application->Failure()) {
        throw Engine::Error("{}", *failure);
    }
}

} // namespace Drive
