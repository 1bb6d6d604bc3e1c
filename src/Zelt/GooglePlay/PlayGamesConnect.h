#pragma once

#include "Zelt/Switches/States.h"
#include "Zelt/UI/Windows/Window.h"

namespace Zelt::GooglePlay::UI {

/// The button for signing in by hand. It is on while the player is not signed in.
class PlayGamesConnect final : public Engine::Component {
public:
    struct Setup {
        /// Open while the attempt lasts.
        Zelt::UI::Windows::Block::BlockWindow& BlockWindow;
        Switches::States::ButtonState& ConnectButton;
    };

    explicit PlayGamesConnect(Setup setup) : _setup(setup) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void ShowState() const;

    Setup _setup;
};

} // namespace Zelt::GooglePlay::UI
