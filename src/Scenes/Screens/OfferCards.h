#pragma once

#include "Game/Purchasing/UI/OfferViews.h"
#include "Scenes/Theme/Buttons.h"
#include "Zelt/Common/Purchased/BuyButtons.h"

// What the store has in common with the other windows that sell something.
namespace Scenes {

inline constexpr Engine::Color ChestPlate = Mix(Theme::Gold, Theme::White, 0.62F);
inline constexpr Engine::Color NoAdsPlate = Mix(Theme::Coral, Theme::White, 0.72F);

/// "Chest3" below a parent that has two children.
std::string NextName(const Engine::Object& parent, std::string_view stem);

/// A button named "Buy" with a price in real money. A purchase sends the analytics event, if there is one.
Zelt::Purchasing::PurchaseControl& PayButton(Engine::Object& parent, Engine::Sizing sizing, std::string event = {});

/// Makes a price button spend gems. As every button that spends, it is green only while the purchase can be made:
/// it is grey while the gems fall short, and a tap then brings the offer of more. A purchase sends the analytics
/// event, if there is one.
Zelt::Common::Purchased::IntBuyButton& SellForGems(const Theme::PriceButtonParts& price, std::string event = {});

/// A button named "Buy" that sells a chest for gems.
Zelt::Common::Purchased::IntBuyButton& ChestButton(Engine::Object& parent, std::string key, float height);

/// An icon and an amount, side by side in the middle of a row.
Theme::FormattedLocalizedTmp& Amount(Engine::Object& parent, std::string name, Engine::Sprite icon,
                                     Engine::TextStyle style = Theme::BodyText);

/// A sprite in front of rays, on a coloured plate as wide as its column.
Engine::Image& Showcase(Engine::Object& parent, Engine::Sprite sprite, Engine::Color plate, float height);

/// Fills a column with a pack's picture, its count and its price.
Game::Purchasing::UI::GemPackView GemPack(Engine::Object& column, float pictureHeight);

struct ManagerCardParts {
    Engine::Object& Root;
    /// The column that holds the purchase control.
    Engine::Object& Action;
    Game::Purchasing::UI::ManagerView View;
};
/// `hoursKey` is the template for the offline hours.
ManagerCardParts ManagerCard(Engine::Object& list, std::string hoursKey);

} // namespace Scenes
