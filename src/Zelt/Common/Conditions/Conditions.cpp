/*
 * Turns changes of values and of other conditions into a stored true or false. Each source's event
 * leads to a new evaluation, and SetCorrect passes on only a result that differs from the last.
 */
#include "Zelt/Common/Conditions/Conditions.h"

#include <algorithm>

namespace Zelt::Common::Conditions {

void StoredCondition::SetCorrect(bool isCorrect) {
    if (std::exchange(_isCorrect, isCorrect) != isCorrect) {
        CorrectChanged.Raise(isCorrect);
    }
}

GroupConditions& GroupConditions::Add(const ICondition& condition) {
    // Adding does not evaluate, so a chain of Add calls needs a Check at its end.
    _following += condition.CorrectChanged.Subscribe([this] { Check(); });
    _conditions.push_back(&condition);
    return *this;
}

void GroupConditions::Check() {
    SetCorrect(AreAllCorrect(_conditions));
}

bool AreAllCorrect(const std::vector<const ICondition*>& conditions) {
    return std::ranges::all_of(conditions, &ICondition::IsCorrect);
}

} // namespace Zelt::Common::Conditions

namespace Zelt::Common::Purchased::Condition {

TargetIntValueCondition::TargetIntValueCondition(const Values::IValue<int>& value, int target)
    : _value(value), _target(target) {
    // The flag starts false, so this call gets past the guard, subscribes and makes the first
    // evaluation.
    SetActive(true);
}

void TargetIntValueCondition::SetActive(bool isActive) {
    if (std::exchange(_isActive, isActive) == isActive) {
        return;
    }
    _following = isActive ? _value.ValueChanged.Subscribe([this] { Evaluate(); }) : Engine::Subscription();
    Evaluate();
}

void TargetIntValueCondition::SetTarget(int target) {
    _target = target;
    Evaluate();
}

void TargetIntValueCondition::Evaluate() {
    SetCorrect(_value.Value() >= _target);
    // With a target of 10, a step from 10 to 11 raises only this event, as the result stays true.
    ProgressChanged.Raise(_target, _value.Value());
}

} // namespace Zelt::Common::Purchased::Condition
