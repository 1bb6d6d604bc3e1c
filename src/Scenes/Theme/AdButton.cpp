/*
 * Puts two look-alike buttons in one row and lets a single ads state choose which of them shows,
 * so that the visible one fills the row.
 */
#include "Scenes/Theme/AdButton.h"

#include "Zelt/Analytics/ActionAnalytics.h"

namespace Scenes::Theme {

AdButtonParts AdButton(Object& parent, std::string name, const AdButtonStyle& style, Sizing sizing) {
    Object& root = Row(parent, std::move(name), {}, sizing);
    const Sizing whole{.Height = sizing.Height, .Grow = 1};
    // Returns the label, as the state is built from both labels as well as both buttons.
    const auto describe = [&style](const ButtonParts& button, Engine::Sprite icon) -> FormattedLocalizedTmp& {
        Object& plate = Box(button.Face, "Icon", {80, 80});
        Paint(plate, Cream, Engine::Image::Round);
        plate.Add<Engine::Image>({.Sprite = std::move(icon), .Margins = Insets::All(12)});
        return FormattedLabel(button.Face, "Label", style.Key, BodyText.In(TextOn(style.Color)).Centered().Wrapped());
    };
    const ButtonParts watch = Button(root, "Watch", style.Color, whole);
    const ButtonParts take = Button(root, "Take", style.Color, whole);
    auto& state = root.Add<Zelt::Ads::UI::AdsButtonsState>(
        {watch.Button, take.Button, describe(watch, "Icons/Ad"), describe(take, "Icons/Gift")});
    // Both switches sit on the root with the state, so they keep working while their button is
    // hidden.
    ShowWhileOn(state, watch.Root);
    ShowWhileOff(state, take.Root);
    root.Add<Zelt::Analytics::AdsAnalytics>({state, style.Event});
    return {root, state, watch, take};
}

} // namespace Scenes::Theme
