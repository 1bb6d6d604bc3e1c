#pragma once

#include "Engine/Interface/Graphics.h"
#include "Game/Purchasing/Configs.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/Purchasing/PurchaseControl.h"

#include <functional>

// The parts that show an offer, wherever it is sold.

namespace Game::Purchasing::UI {

using Zelt::Localization::Localized::FormattedLocalizedTmp;
using Zelt::Localization::Localized::LocalizedTmp;
using Zelt::Purchasing::PurchaseControl;

/// Builds one more item below a parent.
template <class Item>
using ItemTemplate = std::function<Item&(Engine::Object& parent)>;

struct ChestView {
    Engine::Image& Icon;
    FormattedLocalizedTmp& RewardDisplay;
    FormattedLocalizedTmp& CountDisplay;

    void Show(const Configs::ChestContents& chest) const;
};

struct GemPackView {
    Engine::Image& Icon;
    FormattedLocalizedTmp& RewardDisplay;
    PurchaseControl& Control;

    void Show(const Configs::SingleOfferConfig& pack) const;
};

/// Its holder writes the offline hours, since the store and the managers window word them differently.
struct ManagerView {
    LocalizedTmp& NameDisplay;
    Engine::Image& Icon;
    PurchaseControl& Control;
    FormattedLocalizedTmp& ProfitDisplay;
    FormattedLocalizedTmp& OfflineEarningsDisplay;
    LocalizedTmp& SpecialBonusDisplay;
    Engine::Image& Frame;
    Engine::Image& Head;
    Engine::Image& Background;

    void Show(const Configs::ManagerOfferConfig& manager) const;
};

/// What the payments service sells, by the id that it knows it by.
Services::Product GemPackProduct(const Configs::SingleOfferConfig& pack);
Services::Product ManagerProduct(const Configs::ManagerOfferConfig& manager);
Services::Product AdRemoval();

/// "25%" for 0.25.
std::string WholePercent(double share);

} // namespace Game::Purchasing::UI
