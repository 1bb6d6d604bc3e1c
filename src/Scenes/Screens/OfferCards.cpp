/*
 * Supplies the buttons and cards that several shop screens share. PayButton and SellForGems attach
 * the purchase logic to a button, with analytics if an event name is given, and the larger pieces
 * are put together from them. GemPack and ManagerCard return views with references to the parts
 * that change, so their callers decide what is shown.
 */
#include "Scenes/Screens/OfferCards.h"

#include "Zelt/Analytics/ActionAnalytics.h"

#include <fmt/core.h>

namespace Scenes {

using namespace Theme;
using Engine::Image;
using Zelt::Common::Purchased::IntBuyButton;
using Zelt::Purchasing::PurchaseControl;

namespace {

FormattedLocalizedTmp& Perk(Object& perks, std::string name, Engine::Sprite icon, std::string key) {
    Object& row = Row(perks, std::move(name), {.Spacing = 12}, {.Height = 48});
    Icon(row, "Icon", std::move(icon), 44);
    return FormattedLabel(row, "Value", std::move(key), BodyText.Sized(32), Grow);
}

} // namespace

// Numbers a child by how many the parent already has: an empty list and the stem "Manager" give
// "Manager1", and with two children the next is "Manager3". Call it before adding the child.
std::string NextName(const Object& parent, std::string_view stem) {
    return fmt::format("{}{}", stem, parent.Children().size() + 1);
}

PurchaseControl& PayButton(Object& parent, Sizing sizing, std::string event) {
    const ButtonParts button = Button(parent, "Buy", Green, sizing);
    // The payment service is looked up when the button is built, so it has to be in place by then.
    auto& control = button.Root.Add<PurchaseControl>({.Payments = Services::LocalPayments::Current(),
                                                      .Button = button.Button,
                                                      .Price = PlainLabel(button.Face, "Price", LightText.Sized(42))});
    if (!event.empty()) {
        button.Root.Add<Zelt::Analytics::PurchaseAnalytics>({control, std::move(event)});
    }
    return control;
}

// Turns a price button into one that sells for gems, and greys it while the purchase component is
// off. An empty event leaves out the analytics.
IntBuyButton& SellForGems(const PriceButtonParts& price, std::string event) {
    auto& buy =
        price.Root.Add<IntBuyButton>({.Button = price.Button, .PriceTmp = price.Price, .IsAlwaysActive = false});
    price.Look.GreyWhileOff(buy);
    if (!event.empty()) {
        price.Root.Add<Zelt::Analytics::PurchaseAnalytics>({buy, std::move(event)});
    }
    return buy;
}

IntBuyButton& ChestButton(Object& parent, std::string key, float height) {
    return SellForGems(PriceButton(parent, "Buy", std::move(key), "Icons/Gem", Green, {.Height = height}), "buy_chest");
}

FormattedLocalizedTmp& Amount(Object& parent, std::string name, Engine::Sprite icon, TextStyle style) {
    Object& row = Row(parent, std::move(name), Tight);
    // The icon scales with the text: a size of 40 gives an icon of 50.
    Icon(row, "Icon", std::move(icon), style.Size * 1.25F);
    return NumberLabel(row, "Value", style);
}

// Shows a sprite on a coloured plate with rays behind it, and returns the sprite's image so that
// the caller can change the picture.
Image& Showcase(Object& parent, Engine::Sprite sprite, Color plate, float height) {
    Object& showcase = Box(parent, "Picture", {.Height = height});
    Paint(showcase, plate, Radius - 6);
    showcase.Add<Engine::RectMask>();
    // The negative margin makes the rays larger than the plate. At a height of 200 they reach 120
    // past every edge, and the mask cuts them off there, while the sprite below keeps 20 free on
    // each side.
    showcase.Add<Image>({.Color = White, .Sprite = "Icons/Rays", .Margins = Insets::All(-height * 0.6F)});
    return showcase.Add<Image>({.Sprite = std::move(sprite), .Margins = Insets::All(height * 0.1F)});
}

Game::Purchasing::UI::GemPackView GemPack(Object& column, float pictureHeight) {
    // The members are initialised in order, which stacks picture, amount and button from top to
    // bottom. Reordering them would change the layout.
    return {.Icon = Showcase(column, "", Mix(Teal, White, 0.68F), pictureHeight),
            .RewardDisplay = Amount(column, "Count", "Icons/Gem", HeadingText),
            .Control = PayButton(column, {.Height = 112}, "purchase_gems")};
}

ManagerCardParts ManagerCard(Object& list, std::string hoursKey) {
    constexpr float rim = 6;
    Object& card = Column(list, NextName(list, "Manager"), {.Padding = {rim, rim + Lip - 3, rim, 0}});
    Image& frame = Paint(card, White);
    Object& head = Row(card, "Head", {.Padding = Insets::Sides(24)}, {.Height = 66});
    Image& strip = Paint(head, White);
    LocalizedTmp& name = Label(head, "Name", "", LightText.Sized(40), Grow);

    Object& body = Row(card, "Body", {.Spacing = Gap, .Padding = Insets::Sides(18, 14)});
    // The corner radius is reduced by the rim, so the body's corners run parallel to those of the
    // card around it.
    Paint(body, White, Radius - rim);
    Object& portrait = Box(body, "Picture", {190, 190});
    Image& background = Paint(portrait, White, Radius - 8);
    auto& icon = portrait.Add<Image>({.Sprite = "", .Margins = Insets::All(6)});
    Object& perks = Column(body, "Perks", {.Spacing = 4, .Along = Align::Center}, Grow);
    LocalizedTmp& special = Label(perks, "Special", "", NoteText.Sized(30));
    auto& profit = Perk(perks, "Profit", "Icons/Profit", "manager.profit");
    auto& hours = Perk(perks, "Offline", "Icons/Moon", std::move(hoursKey));
    Object& action = Column(body, "Action", Tight, {.Width = 220});
    // The pay button goes into the action column, which is returned as well so that a caller can
    // add other states beside it. Frame, strip and background are handed out for colouring, having
    // been painted white above.
    return {card, action, {name, icon, PayButton(action, {}), profit, hours, special, frame, strip, background}};
}

} // namespace Scenes
