#pragma once

namespace Game::Purchasing::UI::Windows::ChestInfo {
class ChestInfoWindow;
}

namespace Scenes {

struct Screens;

/// The store, with its button's marker and the two chest windows.
void BuildStore(const Screens& screens);
Game::Purchasing::UI::Windows::ChestInfo::ChestInfoWindow& BuildChestInfo(const Screens& screens);
void BuildChestReward(const Screens& screens);

/// The managers window, with its button and the office.
void BuildManagers(const Screens& screens);

/// The dialog for paying, and the offers that stand outside the store.
void BuildOffers(const Screens& screens);

} // namespace Scenes
