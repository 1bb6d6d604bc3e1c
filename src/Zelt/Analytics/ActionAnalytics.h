#pragma once

#include "Engine/Scene/Component.h"
#include "Zelt/Purchasing/IPurchase.h"

#include <string>

namespace Zelt::Ads::UI {
class IAdsWatching;
}

namespace Zelt::Analytics {

/// Reports each reward of an ad button twice: to the total, and under the button's name. Both events start with
/// "free_" if ads are removed. Also an ad that ends after its window has closed.
class AdsAnalytics final : public Engine::Component {
public:
    struct Setup {
        const Ads::UI::IAdsWatching& AdsWatching;
        std::string NameEvent;
    };
    explicit AdsAnalytics(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnCreate() override;

    Setup _setup;
};

/// Reports each purchase, for as long as it is enabled.
class PurchaseAnalytics final : public Engine::Component {
public:
    struct Setup {
        const Purchasing::IPurchase<>& Purchase;
        std::string Event;
    };
    explicit PurchaseAnalytics(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnEnable() override;

    Setup _setup;
};

} // namespace Zelt::Analytics
