#pragma once

#include "Zelt/Common/Singleton.h"
#include "Zelt/GooglePlay/CloudSave.h"

namespace Zelt::GooglePlay {

/// Signs the player in, silently as soon as it is created, and keeps the cloud store on for as long as that holds.
class GooglePlayServices final : public Common::SingletonBehaviour<GooglePlayServices> {
public:
    explicit GooglePlayServices(Services::IGameServices& client) : _client(client), _cloudSave(client) {}

    /// An attempt to sign in has ended, whatever came of it.
    bool IsInitialized() const { return _isInitialized; }
    /// The last attempt succeeded.
    bool IsAuthenticated() const { return _isAuthenticated; }
    Saving::ICloudSaveLoad& CloudSaveLoad() { return _cloudSave; }

    /// Asks the player to sign in.
    void Connect() { Start(SignIn(Services::SignInMode::Manual)); }

    /// Raised at the end of every attempt.
    Engine::Event<> Initialized;

private:
    void OnAwake() override { Start(SignIn(Services::SignInMode::Silent)); }
    Engine::Routine SignIn(Services::SignInMode mode);

    Services::IGameServices& _client;
    CloudSave _cloudSave;
    bool _isInitialized = false;
    bool _isAuthenticated = false;
};

} // namespace Zelt::GooglePlay
