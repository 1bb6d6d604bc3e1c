#pragma once

#include "Zelt/Common/Increments/Increments.h"

namespace Zelt::Boosters {

namespace Common {

/// A bonus that can be switched on and off: an addend in a folding group, a factor in a multiply group.
class IBooster : public Zelt::Common::Values::IValue<double> {
public:
    virtual bool IsActive() const = 0;
    /// Raises ActiveChanged on every call. The flag only decides whether a group counts this booster.
    virtual void SetActive(bool isActive) = 0;

    Engine::Event<bool> ActiveChanged;
};

/// Gives a booster contract its value and its flag.
template <class Contract>
class Switchable : public Zelt::Common::Values::Stored<double, Contract> {
public:
    Switchable(double value, bool isActive)
        : Zelt::Common::Values::Stored<double, Contract>(value), _isActive(isActive) {}

    bool IsActive() const final { return _isActive; }

    void SetActive(bool isActive) final {
        _isActive = isActive;
        this->ActiveChanged.Raise(isActive);
    }

private:
    bool _isActive;
};

using Booster = Switchable<IBooster>;

} // namespace Common

/// A booster whose value is an increment's.
class IncrementalBooster final : public Common::Booster {
public:
    IncrementalBooster(const Zelt::Common::Increments::IIncrement<double>& increment, bool isActive)
        : Switchable(increment.Value(), isActive),
          Increment(increment),
          _following(increment.ValueChanged.Subscribe([this](double value) { Assign(value); })) {}

    const Zelt::Common::Increments::IIncrement<double>& Increment;

private:
    Engine::Subscription _following;
};

/// A base value times a booster group, announced whenever either is.
template <class T, class TU>
class VariableBoosterValue final : public Zelt::Common::Values::Stored<double> {
public:
    VariableBoosterValue(T& baseValue, TU& boosterGroup)
        : Stored(baseValue.Value() * boosterGroup.Value()), BaseValue(baseValue), BoosterGroup(boosterGroup) {
        const auto refresh = [this] { Assign(BaseValue.Value() * BoosterGroup.Value()); };
        _following += baseValue.ValueChanged.Subscribe(refresh);
        _following += boosterGroup.ValueChanged.Subscribe(refresh);
    }

    T& BaseValue;
    TU& BoosterGroup;

private:
    Engine::Subscription _following;
};

} // namespace Zelt::Boosters
