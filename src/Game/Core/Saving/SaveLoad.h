#pragma once

#include "Game/Core/Saving/CloudCopy.h"
#include "Zelt/Common/Singleton.h"
#include "Zelt/Saving/LocalSaveLoad.h"

namespace Zelt::GooglePlay {
class GooglePlayServices;
}

namespace Game::Core {
class GameInfo;
}

namespace Game::Core::Saving {

/// The local files hold the record encrypted.
struct LocalFormat {
    using Record = Data::GameInfoStateData;
    static std::string Encode(const Record& record);
    static std::optional<Record> Decode(std::string_view text);
    static Record Starting();
};

/// Stands between the game and its two stores. As soon as it is created it picks the local or the cloud record and
/// hands it to GameInfo, or fails the application if there is none that it is safe to start from.
class SaveLoad final : public Zelt::Common::SingletonBehaviour<SaveLoad> {
public:
    struct Setup {
        Core::GameInfo& GameInfo;
        Zelt::GooglePlay::GooglePlayServices& GooglePlayServices;
    };
    explicit SaveLoad(Setup setup);

    /// Writes both local files before it returns, and hands the record to the cloud. A failure is an Engine::Error.
    void Save(const Data::GameInfoStateData& record);
    /// The same for the main file alone, on the file thread.
    Engine::Routine SaveAsync(Data::GameInfoStateData record);
    /// Whether a state of the game with that identity is saved on the device.
    bool IsSavedHere(std::string_view guid) const { return _localSaveLoad.Holds(guid); }

private:
    void OnAwake() override;
    Engine::Routine Load();
    Engine::Routine WaitForSignIn() const;
    Engine::Task<Data::GameInfoStateData> Choose(std::optional<Data::GameInfoStateData> cloud);

    GameInfo& _gameInfo;
    Zelt::GooglePlay::GooglePlayServices& _googlePlayServices;
    Zelt::Saving::LocalSaveLoad<LocalFormat> _localSaveLoad;
    CloudCopy _cloudCopy;
};

} // namespace Game::Core::Saving
