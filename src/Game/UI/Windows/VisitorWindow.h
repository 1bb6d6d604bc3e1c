/*
 * Declares the window for one kind of visitor, its two level displays, and the window that sells
 * trust stars. Each of them holds a plain pointer to state it does not own, which is null until a
 * kind is first set and is replaced with the next kind. Follow builds the subscriptions for the
 * current pointer, so the pointer has to be set before following starts. Init comes before the
 * first Open, since it makes and hands out the purchase conditions.
 */
#pragma once

#include "Game/Core/World/Visitors/VisitorState.h"
#include "Game/UI/Following.h"
#include "Game/UI/StarsSwitch.h"
#include "Zelt/Common/Conditions/Conditions.h"
#include "Zelt/Common/Purchased/BuyButtons.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/UI/UpgradeButtons.h"
#include "Zelt/UI/Windows/Window.h"

#include <optional>

namespace Engine {
class Image;
}

namespace Game::UI::Windows::TrustStar {

/// Sells a kind's next star for blueprints and trust emblems.
class TrustStarWindow final : public Following<Zelt::UI::Windows::Window> {
public:
    struct Setup {
        Window::Setup Frame;
        UI::StarsSwitch& StarsSwitch;
        Zelt::Switches::Common::ISwitch& MaxSwitch;
        /// The highest loyalty level now, and with one more star.
        Engine::Text& CurrentLoyaltyDisplay;
        Engine::Text& NextLoyaltyDisplay;
        // Blueprints in stock against those needed, such as 3/10.
        Engine::Text& BlueprintsLevelDisplay;
        // Emblems owned against the price of the next star, in the same form.
        Engine::Text& EmblemsDisplay;
        // Its Purchased event only starts the purchase; BuyStar checks again and takes the
        // payment.
        Zelt::Common::Purchased::ConditionPurchaseButton& PurchaseButton;
    };

    explicit TrustStarWindow(Setup setup) : Following(setup.Frame), _setup(std::move(setup)) {}

    /// The visitor window keeps both conditions on the kind that is shown.
    void Init(const Core::World::Visitors::BlueprintsCondition& blueprints,
              const Zelt::Common::Purchased::Condition::TargetIntValueCondition& emblems) const;

    using Window::Open;
    // Use this overload to change the kind; the inherited Open takes none and leaves the pointer
    // as it was.
    void Open(Core::World::Visitors::VisitorState& kind);

private:
    // Needs a kind: it dereferences _visitorState without a check.
    Engine::Subscription Follow() override;
    void ShowEmblems() const;
    // Does nothing unless the star can still be gained, the blueprints are complete and the
    // emblems can be paid.
    void BuyStar() const;

    Setup _setup;
    Core::World::Visitors::VisitorState* _visitorState = nullptr;
};

} // namespace Game::UI::Windows::TrustStar

namespace Game::UI::Windows::Visitor {

// Shows a trust level as stars, with a switch for the maximum. It only reads the level.
class TrustLevelDisplay final : public Following<> {
public:
    struct Setup {
        UI::StarsSwitch& StarsSwitch;
        Zelt::Switches::Common::ISwitch& MaxLevelSwitch;
    };

    explicit TrustLevelDisplay(Setup setup) : _setup(setup) {}

    void SetTrustLevel(const Core::World::Visitors::Blueprints& trustLevel);

private:
    Engine::Subscription Follow() override;

    Setup _setup;
    // Not owned; the level has to outlive the following.
    const Core::World::Visitors::Blueprints* _trustLevel = nullptr;
};

/// Shows a loyalty level, and sells the next for reputation.
class LoyaltyLevelDisplay final : public Following<> {
public:
    struct Setup {
        Zelt::Localization::Localized::Localized& LevelDisplay;
        Zelt::UI::Buttons::DoubleUpgradeButton& UpgradeButton;
        Zelt::Switches::Common::ISwitch& MaxLevelSwitch;
    };

    explicit LoyaltyLevelDisplay(Setup setup) : _setup(setup) {}

    void Init() const;
    // Not const, because the upgrade button gets the level to raise it.
    void SetLoyaltyLevel(Improved::LevelUpgradable& loyaltyLevel);

private:
    Engine::Subscription Follow() override;

    Setup _setup;
    // Const, as this display itself only reads the level.
    const Improved::LevelUpgradable* _loyaltyLevel = nullptr;
};

/// One kind of visitor; the same window serves every kind.
class VisitorWindow final : public Following<Zelt::UI::Windows::Window>,
                            public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        Engine::Image& Icon;
        Zelt::Localization::Localized::Localized& NameDisplay;
        Visitor::TrustLevelDisplay& TrustLevelDisplay;
        Visitor::LoyaltyLevelDisplay& LoyaltyLevelDisplay;
        Zelt::Localization::Localized::Localized& LoyaltyLevelTextDisplay;
        /// Gets the kind's bonus in per cent.
        Zelt::Localization::Localized::Localized& ProfitDisplay;
        /// On while the blueprints and the emblems for a star are there.
        Zelt::Switches::Common::ISwitch& CorrectSwitch;
        // Opens the star window for the kind shown, whether or not a star can be paid for.
        Engine::Button& UpgradeTrustStarButton;
        TrustStar::TrustStarWindow& TrustStarWindow;
    };

    explicit VisitorWindow(Setup setup) : Following(setup.Frame), _setup(std::move(setup)) {}

    void Init() override;

    using Window::Open;
    void Open(Core::World::Visitors::VisitorState& kind);

private:
    Engine::Subscription Follow() override;
    void OnDisable() override;
    // Dereferences _emblemsCondition, so Init must have run.
    void SetConditionsActive(bool isActive);

    Setup _setup;
    Core::World::Visitors::VisitorState* _visitorState = nullptr;
    // A member, since the star window's button is given a reference to it in Init.
    Core::World::Visitors::BlueprintsCondition _blueprintsCondition;
    /// Made by Init.
    std::optional<Zelt::Common::Purchased::Condition::TargetIntValueCondition> _emblemsCondition;
    // Declared after both conditions, so it is destroyed before them.
    Zelt::Common::Conditions::GroupConditions _groupConditions;
};

} // namespace Game::UI::Windows::Visitor
