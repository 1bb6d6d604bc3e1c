/*
 * Declares the delivery window, its two lists of cars and the item that stands for one car. Both
 * lists build their items through the base class's AddItem and differ only in which unbought cars
 * they reveal. The setups hold references to scene parts, so the window and its displays own none
 * of these, and the parts have to outlive them. Each Init has to run before its object is used,
 * from the window down to the items.
 */
#pragma once

#include "Game/UI/Following.h"
#include "Game/UI/PriceButtonGroup.h"
#include "Zelt/Common/Preview/PreviewQueues.h"
#include "Zelt/Initialization/Initiation.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/Switches/State.h"
#include "Zelt/Time/Timer/TimerViews.h"
#include "Zelt/UI/Windows/Window.h"

#include <functional>

namespace Engine {
// Declaring these names is enough here, since the header uses them only as references and
// pointers; a source file that calls their members needs the full headers.
class Image;
}
namespace Game::Core::World::Delivery {
class DeliveryCarState;
class DeliveryCarStateGroup;
} // namespace Game::Core::World::Delivery

namespace Game::UI::Windows::Delivery {

/// A car to buy, to wait for or to collect. One that is not bought stays hidden until it is previewed.
class DeliveryCarItem final : public Following<>, public Zelt::Common::Preview::IPreview {
public:
    struct Setup {
        Engine::Image& Icon;
        Zelt::Localization::Localized::Localized& NameDisplay;
        // Recomputed whenever the building's profit per minute changes.
        Zelt::Localization::Localized::Localized& ProfitDisplay;
        /// How long a whole delivery takes.
        Zelt::Localization::Localized::Localized& TimerTimeDisplay;
        // Bound to the car's own delivery timer.
        Zelt::Time::Timer::UI::TimerDisplay& TimerDisplay;
        // Turned on when the car is bought, and at Init if it already was.
        Zelt::Switches::Common::ISwitch& PurchaseSwitch;
        // Gets its price from the car's configuration; its Purchased event is what buys the car.
        PriceButtonGroup& ButtonGroup;
        Engine::Button& CollectButton;
    };

    explicit DeliveryCarItem(Setup setup) : _setup(setup) {}

    void Init(Core::World::Delivery::DeliveryCarState& state);
    void Preview() override;

private:
    Engine::Subscription Follow() override;
    void Collect() const;

    Setup _setup;
    // Null until Init; Follow and Collect use it without a check.
    Core::World::Delivery::DeliveryCarState* _state = nullptr;
};

/// Lists the cars of one class.
class DeliveryCarGroupDisplay : public Engine::Component {
public:
    struct Setup {
        // Returns a reference, so the item has to be kept alive by something other than this
        // function's caller.
        std::function<DeliveryCarItem&(Engine::Object& parent, int carId)> DeliveryCarItemTemplate;
        Engine::Object& ParentItems;
    };

    explicit DeliveryCarGroupDisplay(Setup setup) : _setup(std::move(setup)) {}

protected:
    DeliveryCarItem& AddItem(Core::World::Delivery::DeliveryCarState& car) const;

private:
    // Private, so the derived displays can create items only through AddItem, which also
    // initializes them.
    Setup _setup;
};

/// Shows the bought cars, and only the next of the others.
class DeliveryCarStandartGroupDisplay final : public DeliveryCarGroupDisplay {
public:
    using DeliveryCarGroupDisplay::DeliveryCarGroupDisplay;

    void Init(const Core::World::Delivery::DeliveryCarStateGroup& group);

private:
    // Holds the items whose cars were not bought at Init. The purchase listeners use it later, so
    // it has to be a member and not a local of Init.
    Zelt::Common::Preview::PreviewQueue _previewQueue;
};

/// Shows every car.
class DeliveryCarPremiumGroupDisplay final : public DeliveryCarGroupDisplay {
public:
    using DeliveryCarGroupDisplay::DeliveryCarGroupDisplay;

    void Init(const Core::World::Delivery::DeliveryCarStateGroup& group) const;
};

class DeliveryCarWindow final : public Zelt::UI::Windows::Window, public Zelt::Initialization::IThreadInitiation {
public:
    struct Setup {
        Window::Setup Frame;
        DeliveryCarStandartGroupDisplay& StandartGroup;
        DeliveryCarPremiumGroupDisplay& PremiumGroup;
    };

    explicit DeliveryCarWindow(Setup setup)
        : Window(std::move(setup.Frame)), _standartGroup(setup.StandartGroup), _premiumGroup(setup.PremiumGroup) {}

    void Init() override;

private:
    DeliveryCarStandartGroupDisplay& _standartGroup;
    DeliveryCarPremiumGroupDisplay& _premiumGroup;
};

} // namespace Game::UI::Windows::Delivery
