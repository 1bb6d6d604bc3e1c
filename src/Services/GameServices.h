#pragma once

#include "Engine/Storage/Record.h"
#include "Engine/Timing/Routine.h"
#include "Services/Conduct.h"

namespace Services {

enum class SignInMode { Silent, Manual };

struct SavedGameMetadata {
    /// Of two versions that conflict, the service keeps the one that was played for longer.
    std::int64_t PlayedSeconds = 0;
    std::string Description;
};
BOOST_DESCRIBE_STRUCT(SavedGameMetadata, (), (PlayedSeconds, Description))

/// The player's account and the saved games kept with it. Answers come on the main thread, and failures are
/// answers too: nothing here throws.
class IGameServices {
public:
    virtual ~IGameServices() = default;

    virtual Engine::Task<bool> SignIn(SignInMode mode) = 0;
    /// Comes before each Read or Commit. A saved game that does not exist yet opens as an empty one.
    virtual Engine::Task<bool> Open(std::string name) = 0;
    virtual Engine::Task<std::optional<std::string>> Read(std::string name) = 0;
    virtual Engine::Task<bool> Commit(std::string name, std::string bytes, SavedGameMetadata metadata) = 0;
};

/// The stand-in. Everybody may sign in, and a saved game is a file, with its metadata beside it, in the folder that
/// the setting "CloudFolder" names: below the data folder unless it is an absolute path.
class LocalGameServices final : public IGameServices {
public:
    LocalGameServices();
    static LocalGameServices& Current();

    Engine::Task<bool> SignIn(SignInMode mode) override;
    Engine::Task<bool> Open(std::string name) override;
    Engine::Task<std::optional<std::string>> Read(std::string name) override;
    Engine::Task<bool> Commit(std::string name, std::string bytes, SavedGameMetadata metadata) override;

    const std::string& Folder() const { return _folder; }

    Conduct SigningIn;
    Conduct Opening;
    Conduct Reading;
    Conduct Committing;

private:
    /// Logs a problem once, and not again with every autosave for as long as it lasts.
    void Complain(const std::string& problem);

    std::string _folder;
    bool _isInDataFolder;
    std::string _lastProblem;
    bool _hasSeenFolder = false;
    /// How often the data folder had been made again when the folder was last seen.
    int _dataFolderRemakes = 0;
};

} // namespace Services
