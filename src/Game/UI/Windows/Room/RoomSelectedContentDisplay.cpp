/*
 * Fills the card of the selected item: name, level, bonus, energy use and upgrade button.
 * RoomSelectedContentDisplay::Set passes the item to the nested displays, which keep a pointer to
 * it because Render receives only the current value and needs the level and the configured
 * increases too. Level 0 means not bought yet, and is drawn as what the first level will bring. At
 * the highest level the increase is left out.
 */
#include "Game/UI/Windows/Room/RoomSelectedContentDisplay.h"

#include "Engine/Interface/Text.h"
#include "Engine/Scene/Object.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Improved/ImprovedState.h"
#include "Zelt/Common/Extensions/ConversionExtension.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"
#include "Zelt/Time/TimeConvertor.h"

#include <fmt/core.h>

#include <algorithm>

namespace Game::UI::Windows::Room {

using Data::ImprovedBonusType;

namespace {

std::string ValuePart(ImprovedBonusType type, double value) {
    switch (type) {
    case ImprovedBonusType::Time:
        return Zelt::Time::TimeConvertor::ToString(value, Zelt::Time::TimeFormatType::UpToTwoValuesWithText);
    case ImprovedBonusType::Energy:
        return Zelt::Common::Extensions::ToGeneralString(value);
    // Also serves Null, the type of a bonus that has no kind of its own here.
    default:
        return Zelt::ScientificNotation::ToScnString(value, 0);
    }
}

std::string IncreasePart(ImprovedBonusType type, double increase) {
    // An untyped bonus gets neither sign nor colour, and no space in front.
    if (type == ImprovedBonusType::Null) {
        return ValuePart(type, increase);
    }
    // A time is shown as it is: the "s" says what it is, and a shorter time has its minus.
    const std::string amount = ValuePart(type, increase);
    // The leading space parts the increase from the value that Render puts before it: a bonus of
    // 10 with an increase of 2 reads as 10, a space, then the coloured 2 with its sign.
    return fmt::format(" <color=#68F500>{}</color>",
                       type == ImprovedBonusType::Time ? amount : Zelt::ScientificNotation::WithSign(amount));
}

} // namespace

void ImprovedEnergyCostsDisplay::Set(const Improved::ImprovedState& improvedState) {
    // Has to precede Init, as Render reads the level and the config through this pointer.
    _improvedState = &improvedState;
    Init(improvedState.EnergyCosts);
    // The increase decides, not the base use: an item with Energy 5 and IncreaseEnergy 0 is
    // hidden.
    Owner().SetActive(improvedState.Config.IncreaseEnergy != 0);
}

void ImprovedEnergyCostsDisplay::Render(int costs) {
    const auto& config = _improvedState->Config;
    const auto& level = _improvedState->Upgrade.Level;
    if (level.Value() == 0) {
        // It uses nothing yet, and its first level brings the whole of its base use.
        _energyCostsDisplay.SetText(fmt::format("<color=#FF5858>{}</color>",
                                                Zelt::ScientificNotation::WithSign(std::to_string(config.Energy))));
        return;
    }
    // With costs of 12 and an increase of 3, this shows 12 followed by a signed, coloured 3, or
    // the bare 12 at the highest level.
    _energyCostsDisplay.SetText(
        level.IsMax() ? std::to_string(costs)
                      : fmt::format("{} <color=#FF5858>{}</color>", costs,
                                    Zelt::ScientificNotation::WithSign(std::to_string(config.IncreaseEnergy))));
}

void ImprovementStateDisplay::Set(const Improved::ImprovedState& improvedState) {
    _setup.EnergyCostsDisplay.Set(improvedState);
    _improvedState = &improvedState;
    const auto found =
        std::ranges::find(_setup.BonusesData, improvedState.Config.BonusType, &ImprovedBonusTypeData::Type);
    // A type without an entry falls back to an empty header key and a default icon.
    const auto data = found != _setup.BonusesData.end() ? *found : ImprovedBonusTypeData{};
    _setup.Header.SetValue(data.Header);
    _setup.Icon.SetSprite(data.Icon);
    Init(improvedState.Bonus);
}

void ImprovementStateDisplay::Render(double bonus) {
    const auto& config = _improvedState->Config;
    const auto& level = _improvedState->Upgrade.Level;
    if (level.Value() == 0) {
        // The first level brings the whole of the base bonus, not one increase.
        _setup.BonusDisplay.SetText(IncreasePart(config.BonusType, config.Bonus));
        return;
    }
    _setup.BonusDisplay.SetText(ValuePart(config.BonusType, bonus) +
                                (level.IsMax() ? "" : IncreasePart(config.BonusType, config.IncreaseBonus)));
}

void RoomSelectedContentDisplay::Init(const Zelt::Common::ICondition& condition) {
    _setup.UpgradeButton.Init(Core::World::GameCurrency::Instance().Money, condition);
}

void RoomSelectedContentDisplay::Set(Improved::ImprovedState& improvedState) {
    _setup.Icon.SetSprite(improvedState.Config.Icon);
    _setup.Name.SetValue(improvedState.Config.Name);
    _setup.Description.SetValue(improvedState.Config.Description);
    _setup.StateDisplay.Set(improvedState);
    _setup.UpgradeButton.Set(improvedState.Upgrade);

    const auto& level = improvedState.Upgrade.Level;
    // The level is captured by reference and belongs to the item, not to this call, so the item
    // must outlive the subscription.
    const auto render = [this, &level] {
        _setup.LevelDisplay.SetValue(std::to_string(level.Value()), std::to_string(level.MaxValue.Value()));
        _setup.UnblockSwitch.SetState(level.Value() == 0);
        _setup.MaxLevelSwitch.SetState(level.IsMax());
    };
    // The single subscription is replaced with each item, so the card follows the level of the
    // last one set.
    _following = level.ValueChanged.Subscribe(render);
    // Subscribing covers later changes only, so the present level is drawn here. Level 3 of 10
    // leaves both switches off, level 0 turns on the first.
    render();
}

} // namespace Game::UI::Windows::Room
