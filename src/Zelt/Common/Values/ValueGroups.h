#pragma once

#include "Zelt/Common/Values/Values.h"
#include "Zelt/ZeltMath.h"

#include <concepts>
#include <memory>
#include <span>
#include <vector>

namespace Zelt::Common::Values::Groups {

namespace MatchGroup {

/// Combines the members of a group into one value.
template <class T>
class IMatchGroup {
public:
    virtual ~IMatchGroup() = default;
    virtual T Recalculate(std::span<const IValue<T>* const> collection) const = 0;
};

template <class T>
class AdditionMatchGroup final : public IMatchGroup<T> {
public:
    T Recalculate(std::span<const IValue<T>* const> collection) const override {
        T sum = 0;
        for (const IValue<T>* member : collection) {
            sum = ZeltMath::SaturatingSum(sum, member->Value());
        }
        return sum;
    }
};

using AdditionDoubleMatchGroup = AdditionMatchGroup<double>;
using AdditionIntMatchGroup = AdditionMatchGroup<int>;

class MultiplicationMatchGroup final : public IMatchGroup<double> {
public:
    double Recalculate(std::span<const IValue<double>* const> collection) const override {
        double product = 1;
        for (const IValue<double>* member : collection) {
            product *= member->Value();
        }
        return product;
    }
};

} // namespace MatchGroup

/// A value that is worked out again, and announced, whenever a member announces. It reads 0 until the first time.
/// The members must stay alive for as long as any of them announces.
template <class T, class Base>
class ValueGroup final : public Base {
public:
    /// `DoubleValueGroup sum{MatchGroup::AdditionDoubleMatchGroup()};`
    template <std::derived_from<MatchGroup::IMatchGroup<T>> Match>
    explicit ValueGroup(Match matchGroup) : _matchGroup(std::make_unique<Match>(std::move(matchGroup))) {}

    ValueGroup& Add(const IValue<T>& value, bool isRecalculate = true) {
        _values.push_back(&value);
        _following += value.ValueChanged.Subscribe([this] { Recalculate(); });
        if (isRecalculate) {
            Recalculate();
        }
        return *this;
    }

    ValueGroup& Add(const IValue<int>& value, bool isRecalculate = true)
        requires std::same_as<T, double>
    {
        return Add(*_wrappers.emplace_back(std::make_unique<Wrappers::IntToDoubleValueWrapper>(value)), isRecalculate);
    }

    void Recalculate() { this->Assign(_matchGroup->Recalculate(_values)); }

private:
    std::unique_ptr<MatchGroup::IMatchGroup<T>> _matchGroup;
    std::vector<const IValue<T>*> _values;
    std::vector<std::unique_ptr<Wrappers::IntToDoubleValueWrapper>> _wrappers;
    Engine::Subscription _following;
};

using DoubleValueGroup = ValueGroup<double, Stored<double>>;
/// Can also be set; that holds until the next recalculation.
using IntValueGroup = ValueGroup<int, IntValue>;

} // namespace Zelt::Common::Values::Groups
