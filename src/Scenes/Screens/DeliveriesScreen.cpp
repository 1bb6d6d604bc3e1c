/*
 * Builds the window of delivery cars and the two ways into it. A purchase switch and a timer steer
 * each car's card: the switch swaps the prices for the delivery column, and inside that column the
 * timer swaps the time left for the collect button. The group displays receive a function that
 * builds such a card, so which cars appear is up to them. BuildDeliveries makes the window first,
 * because the side button, the fading of the sides and the yard all take a reference to it.
 */
#include "Scenes/Screens/DeliveriesScreen.h"

#include "Game/Selectable/AnnexSelectable.h"
#include "Game/UI/Windows/DeliveryCarWindow.h"
#include "Scenes/Screens/OfferCards.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Theme/Frames.h"
#include "Scenes/World/Field.h"
#include "Zelt/Common/Purchased/BuyButtons.h"
#include "Zelt/Common/Selectable/SelectableBehaviour.h"
#include "Zelt/Switches/States.h"

#include <fmt/core.h>

namespace Scenes {

using namespace Theme;
using namespace Game::UI::Windows::Delivery;
using Game::UI::PriceButtonGroup;
using Zelt::Time::Timer::UI::TimerDisplay;

namespace {

// Shared by the sheet and the yard's camera point, so that the view is framed for the height the
// window really has.
constexpr float WindowHeight = 1240;

// Offers the same purchase for two currencies. Both buttons carry one caption and differ in icon
// and buy component, and the group maps each price type to the root of its button, so a new
// currency needs a button and an entry in that map.
PriceButtonGroup& BuildPrices(Object& parent) {
    using namespace Zelt::Common::Purchased;
    using Game::Data::PriceType;
    Object& group = Column(parent, "Buy");
    const auto money = PriceButton(group, "Money", "cars.buy", "Icons/Coin");
    // The buy component doubles as the switch that greys the button. SellForGems does the same for
    // the gems button.
    money.Look.GreyWhileOff(money.Root.Add<DoubleBuyButton>({money.Button, money.Price}));
    const auto gems = PriceButton(group, "Gems", "cars.buy", "Icons/Gem");
    SellForGems(gems);
    return group.Add<PriceButtonGroup>({{{PriceType::Money, money.Root}, {PriceType::Gems, gems.Root}}});
}

/// The time left while the car is away, and after that the button to collect it, which is returned.
Engine::Button& BuildDelivery(Object& delivery, const TimerDisplay& timer) {
    Object& away =
        Column(delivery, "Away", {.Padding = Insets::Sides(16), .Along = Align::Center}, {.Height = ButtonHeight});
    Paint(away, Sand);
    Label(away, "Caption", "cars.away", CaptionText.Centered());
    away.Add<Zelt::Time::Timer::TimerTimeDisplay>({timer, NumberLabel(away, "TimeLeft", BodyText.Centered())});
    const ButtonParts collect = TextButton(delivery, "Collect", "cars.collect");

    // One state drives both views in opposite directions, so exactly one of them is meant to show.
    // It sits on the column that holds them, not on either of the two.
    auto& isAway = delivery.Add<Zelt::Switches::States::TimerState>({timer});
    ShowWhileOn(isAway, away);
    ShowWhileOff(isAway, collect.Root);
    return collect.Button;
}

FormattedLocalizedTmp& Figure(Object& parent, std::string name, Engine::Sprite icon) {
    Object& row = Row(parent, std::move(name), {.Spacing = 14});
    Icon(row, "Icon", std::move(icon), 48);
    return NumberLabel(row, "Value", BodyText.Sized(35), Grow);
}

// Builds one card and hands its changing parts to DeliveryCarItem. The timer and the purchase
// switch are added to the slot itself, outside the columns that they affect, and must exist before
// the item's initialiser runs, as BuildDelivery takes the timer there.
DeliveryCarItem& BuildCar(Object& slot) {
    Object& card = CardRow(AsSlot(slot), "Card");
    auto& picture = Picture(card, "Picture", {}, 184);
    Object& texts = Column(card, "Texts", Tight, Grow);
    auto& name = Label(texts, "Name", "", BodyText.Sized(42));
    auto& profit = Figure(texts, "Profit", "Icons/Coin");
    auto& time = Figure(texts, "Time", "Icons/Clock");

    Object& action = Column(card, "Action", Centered, {.Width = 270});
    Object& offer = Column(action, "Offer");
    Object& delivery = Column(action, "Delivery");
    auto& timer = slot.Add<TimerDisplay>();
    auto& isBought = slot.Add<Zelt::Switches::Common::Switch>();
    // Two opposite bindings to one switch: the prices show until the car is bought, the delivery
    // column from then on.
    ShowWhileOff(isBought, offer);
    ShowWhileOn(isBought, delivery);
    return slot.Add<DeliveryCarItem>({.Icon = picture,
                                      .NameDisplay = name,
                                      .ProfitDisplay = profit,
                                      .TimerTimeDisplay = time,
                                      .TimerDisplay = timer,
                                      .PurchaseSwitch = isBought,
                                      .ButtonGroup = BuildPrices(offer),
                                      .CollectButton = BuildDelivery(delivery, timer)});
}

// Display is the type of the group's display and must be constructible from a spawning function
// and a parent object. The group itself is that parent, so the cars land under its heading.
template <class Display>
Display& BuildGroup(Object& list, std::string name, std::string key) {
    Object& group = Column(list, std::move(name));
    Label(group, "Heading", std::move(key), BodyText.In(Slate));
    // Captures nothing, so the display can keep it after this function has returned. Id 3 gives an
    // object named "Car3", whose content BuildCar fills in.
    const auto spawn = [](Object& parent, int id) -> DeliveryCarItem& {
        return parent.Spawn(fmt::format("Car{}", id), BuildCar);
    };
    return group.Add<Display>({spawn, group});
}

// Makes the yard's ground a target that leads to the window, together with the camera and the
// point it should move to.
void WireYard(const World::Field& field, DeliveryCarWindow& window) {
    Object& yard = field.Mall.Site.Yard;
    const World::YardPlan& plan = field.Mall.Plan.Site.Yard;
    yard.Add<Game::Selectable::DeliveryCarRoomSelectable>(
        {.SelectableCollection = {&World::AddGroundTarget(yard, plan.Ground)},
         .Window = window,
         .CameraMovement = field.Camera,
         .CameraTargetPoint = World::AddCameraPoint(yard, plan.Overview(), WindowHeight)});
}

} // namespace

void BuildDeliveries(const Screens& screens) {
    const FrameParts frame = Sheet(screens.Windows, "CarsWindow",
                                   {.Title = "cars.title",
                                    .Icon = "Icons/Truck",
                                    .Color = Teal,
                                    .Height = WindowHeight,
                                    .Backdrop = Backdrop::Clear});
    Object& list = ScrollList(frame.Body, "List").Content;
    // Braced arguments are evaluated from left to right, so the standard group is added to the
    // list before the premium one. Swapping them would swap the groups on screen.
    auto& window = frame.Root.Add<DeliveryCarWindow>(
        {frame.Setup, BuildGroup<DeliveryCarStandartGroupDisplay>(list, "Standard", "cars.standard"),
         BuildGroup<DeliveryCarPremiumGroupDisplay>(list, "Premium", "cars.premium")});
    screens.Steps.Add(Deferred::Windows, window);

    SideButton(screens.Hud.RightSide, "Cars", "Icons/Truck", "cars.title", window);
    // The sheet has a clear backdrop, so the side columns would otherwise stay in view over the
    // yard.
    ClearSidesFor(screens.Hud, window);
    WireYard(screens.Field, window);
}

} // namespace Scenes
