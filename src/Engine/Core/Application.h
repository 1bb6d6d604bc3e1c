#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Statics.h"
#include "Engine/Core/SystemLanguage.h"
#include "Engine/Storage/FolderLock.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class IWallClock;

/// One run of the game. It owns the scenes, the clocks, the random source and all that is reached through a
/// `Current()` or a `Static<T>()`; destroying it leaves nothing behind. One can exist at a time.
class Application : Pinned {
public:
    struct Setup {
        /// Outlives the application.
        const IWallClock& WallClock;
        /// Held for this run alone, and made if it is missing; none if empty.
        std::string DataFolder;
        std::string ContentFolder;
        std::uint64_t Seed = 0;
        SystemLanguage DeviceLanguage = SystemLanguage::English;
    };

    /// An Error if the data folder cannot be written to, and FolderTaken if another run holds it.
    explicit Application(Setup setup);
    ~Application();

    static Application& Current();
    static std::string_view Version();

    /// The writable folder for saves and preferences. Every write there passes the gate of Files, which makes the
    /// folder again if it has been taken away during the run, and refuses once another game holds it.
    const std::string& DataFolder() const { return _setup.DataFolder; }
    /// How often the data folder has been made again.
    int DataFolderRemakes() const;
    /// Why nothing of this run can be written to the data folder any more, once another game holds it. The run then
    /// ends in failure.
    const std::optional<std::string>& DataFolderLoss() const;
    SystemLanguage DeviceLanguage() const { return _setup.DeviceLanguage; }

    /// Runs one frame of at most a third of a second. Does nothing during a pause or after Quit.
    void RunFrame(float seconds);

    /// Raises PauseChanged if this changes anything.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }

    /// Finishes the file operations under way, raises Quitting, and finishes those that this started. Acts once. Fails
    /// the application if the data folder has been lost to another game.
    void Quit();

    /// Asks the host to end the run, print the message and exit non-zero. The first message is kept as the failure;
    /// a later one, such as that of the save at the end of a run that failed already, is written to the log.
    void Fail(std::string message);
    const std::optional<std::string>& Failure() const { return _failure; }
    /// Every message, the first first.
    const std::vector<std::string>& Failures() const { return _failures; }

    Event<bool> PauseChanged;
    Event<> Quitting;

private:
    Setup _setup;
    /// Before the statics, so that a run that is refused has touched nothing.
    FolderLock _dataFolderLock;
    Statics _statics;
    std::optional<std::string> _failure;
    std::vector<std::string> _failures;
    bool _isPaused = false;
    bool _hasQuit = false;
};

} // namespace Engine
