/*
 * Applies an on or off state to interface objects. StateView calls Show once at creation and again
 * at each change, so each Show picks its result from isOn rather than toggling what is there.
 */
#include "Zelt/Switches/StateViews.h"

#include "Engine/Interface/Controls.h"
#include "Engine/Interface/Graphics.h"
#include "Engine/Scene/Object.h"
#include "Zelt/Common/Extensions/RectTransformExtensions.h"
#include "Zelt/Localization/Localized.h"

namespace Zelt::Switches {

void ButtonActivitySetup::Show(bool isOn) const {
    Button.SetInteractable(isOn);
}

namespace States {

void AlphaSetup::Show(bool isOn) const {
    Zelt::Common::Extensions::SetAlpha(Graphic, isOn ? AlphaOn : AlphaOff);
}

void GraphicColorSetup::Show(bool isOn) const {
    Graphic.SetColor(isOn ? ColorOn : ColorOff);
}

// The comparison works as an exclusive or: with the state on, a plain entity becomes active and a
// reversed one inactive; with it off, the other way round.
void EntitiesActivitySetup::Show(bool isOn) const {
    for (const EntityData& data : Entities) {
        data.Entity.SetActive(isOn != data.IsReverse);
    }
}

void TextSetup::Show(bool isOn) const {
    Text.SetValue(isOn ? TextOn : TextOff);
}

void HeightSetup::Show(bool isOn) const {
    // Starts from the present sizing, so that only the height is replaced.
    Engine::Sizing sizing = Target.Wanted();
    sizing.Height = isOn ? OnHeight : OffHeight;
    // A layout group would undo the new height unless it is asked for it.
    Target.SetSizing(sizing);
    Zelt::Common::Extensions::SetHeight(Target, sizing.Height);
}

void TopRectSetup::Show(bool isOn) const {
    Zelt::Common::Extensions::SetTop(Target, isOn ? OnTop : OffTop);
}

} // namespace States

} // namespace Zelt::Switches
