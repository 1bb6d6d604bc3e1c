/*
 * Computes values that grow with a level, by adding or multiplying. Increment subscribes to an
 * upgradable and lets Follow move its stored value by the number of levels changed; the queries
 * then start from that value or from the base. The arithmetic comes from the Rule, in doubles, and
 * Saturate brings the results back to the target type.
 */
#include "Zelt/Common/Increments/Increments.h"

#include "Zelt/ZeltMath.h"

#include <cmath>

namespace Zelt::Common::Increments {

using ZeltMath::Saturate;

double Linear::Step(double value, double increase, double steps) {
    return value + increase * steps;
}

double Linear::Sum(double first, double increase, int count) {
    return count * first + increase * count * (count - 1) / 2;
}

double Linear::CountAffordable(double first, double increase, double budget) {
    // The cap ends the loop when the price never exceeds the budget, as with a price and an
    // increase of 0.
    constexpr int most = 10000;
    int count = 0;
    for (double price = first; price <= budget && count < most; price += increase) {
        budget -= price;
        ++count;
    }
    return count;
}

double Power::Step(double value, double increase, double steps) {
    return value * std::pow(increase, steps);
}

double Power::Sum(double first, double increase, int count) {
    // The ratio first, so that one level costs exactly the current value.
    return first * (increase == 1 ? count : (std::pow(increase, count) - 1) / (increase - 1));
}

double Power::CountAffordable(double first, double increase, double budget) {
    // Solves Sum for the count and rounds down: first 10, increase 2 and budget 100 give log2(11),
    // about 3.46, so 3 levels for 70.
    return std::floor(std::log((increase - 1) * budget / first + 1) / std::log(increase));
}

template <class T, class Rule, AtLevelZero Start>
Increment<T, Rule, Start>::Increment(const Upgrade::IUpgradable& upgradable, T baseValue, T increase, bool hasZeroLevel)
    : Values::Stored<T, IIncrement<T>>(Start == AtLevelZero::Base ? baseValue : 0),
      _upgradable(upgradable),
      _baseValue(baseValue),
      _increase(increase),
      _hasZeroLevel(hasZeroLevel),
      _following(upgradable.ValueChanged.Subscribe([this](int level) { Follow(level); })) {
    Follow(upgradable.Value());
}

template <class T, class Rule, AtLevelZero Start>
void Increment<T, Rule, Start>::Follow(int level) {
    double value = this->Value();
    // Runs once, on first leaving level 0: the value restarts from the base as level 1, whatever
    // it read before. With Linear, base 10, increase 5 and level 3 give 10 + 2 * 5 = 20, or 25
    // with _hasZeroLevel.
    if (level > 0 && !std::exchange(_hasLeftZero, true)) {
        value = Rule::Step(_baseValue, _increase, _hasZeroLevel ? 1 : 0);
        _level = 1;
    }
    const double steps = static_cast<double>(level) - std::exchange(_level, level);
    this->Assign(Saturate<T>(Rule::Step(value, _increase, steps)));
}

template <class T, class Rule, AtLevelZero Start>
T Increment<T, Rule, Start>::GetValueForCount(int count) const {
    return count == 0 ? 0 : Saturate<T>(Rule::Step(_baseValue, _increase, count - 1.0));
}

template <class T, class Rule, AtLevelZero Start>
T Increment<T, Rule, Start>::GetSumValueForNextCount(int count) const {
    return Saturate<T>(Rule::Sum(this->Value(), _increase, count));
}

template <class T, class Rule, AtLevelZero Start>
T Increment<T, Rule, Start>::GetDifferentValueForNextCount(int count) const {
    return Saturate<T>(Rule::Step(this->Value(), _increase, count) - this->Value());
}

template <class T, class Rule, AtLevelZero Start>
int Increment<T, Rule, Start>::GetCountIterationForValue(double value) const {
    const int count = Saturate<int>(Rule::CountAffordable(this->Value(), _increase, value));
    const int left = _upgradable.MaxValue.Value() - _upgradable.Value();
    // With 3 levels left, a count of 5 gives 3; a count of 0 gives 1, even when no level is left.
    return count > left ? left : std::max(count, 1);
}

// The member templates are defined in this source file, so another combination needs its own line
// here and in the header.
template class Increment<int, Linear, AtLevelZero::Base>;
template class Increment<double, Linear, AtLevelZero::Nothing>;
template class Increment<double, Power, AtLevelZero::Base>;

} // namespace Zelt::Common::Increments
