/*
 * Runs one sign-in attempt and switches the cloud store before raising Initialized, so listeners
 * find it up to date.
 */
#include "Zelt/GooglePlay/GooglePlayServices.h"

namespace Zelt::GooglePlay {

Engine::Routine GooglePlayServices::SignIn(Services::SignInMode mode) {
    _isAuthenticated = co_await _client.SignIn(mode);
    _isInitialized = true;
    _cloudSave.SetState(_isAuthenticated);
    Initialized.Raise();
}

} // namespace Zelt::GooglePlay
