/*
 * Turns a number into the text of its label, in scientific notation for a double and in groups of
 * three digits for an int.
 */
#include "Zelt/UI/ValueDisplays.h"

#include "Engine/Interface/Text.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

namespace Zelt::UI::Display {

void DoubleValueDisplay::Render(double value) {
    _setup.TmpValue.SetValue(ScientificNotation::ToScnString(value, _setup.RountToUp));
}

void IntValueDisplay::Render(int value) {
    std::string text = std::to_string(value);
    // Index of the first digit, past a minus sign.
    const std::ptrdiff_t firstDigit = value < 0 ? 1 : 0;
    // Works from the right, so an insertion never shifts the places still to come: 1234567 is
    // split at 4, then at 1. For -123456 it stops at 1, which keeps a space from following the
    // sign.
    for (auto group = std::ssize(text) - 3; group > firstDigit; group -= 3) {
        text.insert(group, "\u00A0");
    }
    _tmpValue.SetText(text);
}

} // namespace Zelt::UI::Display
