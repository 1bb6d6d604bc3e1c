#pragma once

namespace Game::Purchasing::UI::Windows::ChestInfo {
class ChestInfoWindow;
}
namespace Zelt::UI::Windows {
class Window;
}

namespace Scenes {

struct Screens;

/// The store with its button and marker, and every window that opens from it.
void BuildStore(const Screens& screens);
/// The managers window, with its button and the office.
void BuildManagers(const Screens& screens);

// The windows around the store, which BuildStore adds.

/// The dialog for paying, and the two offers that stand alone. Returns the one that answers a lack of gems.
Zelt::UI::Windows::Window& BuildOffers(const Screens& screens);
Game::Purchasing::UI::Windows::ChestInfo::ChestInfoWindow& BuildChestInfo(const Screens& screens,
                                                                          Zelt::UI::Windows::Window& notEnoughGems);
void BuildChestReward(const Screens& screens);

} // namespace Scenes
