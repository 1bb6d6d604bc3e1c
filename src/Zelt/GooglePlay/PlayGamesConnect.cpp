/*
 * A click opens the block window and starts a manual sign-in; the end of an attempt closes the
 * window and refreshes the button.
 */
#include "Zelt/GooglePlay/PlayGamesConnect.h"

#include "Engine/Interface/Controls.h"
#include "Zelt/GooglePlay/GooglePlayServices.h"

namespace Zelt::GooglePlay::UI {

void PlayGamesConnect::OnCreate() {
    ListenForLife(_setup.ConnectButton.Button().Clicked, [this] {
        // Opened before Connect, so that an attempt that ends at once can still close it.
        _setup.BlockWindow.Open();
        GooglePlayServices::Instance().Connect();
    });
}

void PlayGamesConnect::OnEnable() {
    ShowState();
    ListenWhileEnabled(GooglePlayServices::Instance().Initialized, [this] {
        _setup.BlockWindow.Close();
        ShowState();
    });
}

void PlayGamesConnect::ShowState() const {
    _setup.ConnectButton.SetState(!GooglePlayServices::Instance().IsAuthenticated());
}

} // namespace Zelt::GooglePlay::UI
