#pragma once

#include "Zelt/Common/Capabilities.h"
#include "Zelt/Common/Values/Values.h"

#include <vector>

namespace Zelt::Common::Conditions {

/// Gives a condition its result, which starts false and is announced only on a change.
class StoredCondition : public ICondition {
public:
    bool IsCorrect() const final { return _isCorrect; }

protected:
    void SetCorrect(bool isCorrect);

private:
    bool _isCorrect = false;
};

/// Correct while none of its members is false. It reads false until the first Check or change of a member.
class GroupConditions final : public StoredCondition {
public:
    void SetActive(bool /*isActive*/) override {}

    GroupConditions& Add(const ICondition& condition);
    void Check();

private:
    std::vector<const ICondition*> _conditions;
    Engine::Subscription _following;
};

/// True for none at all.
bool AreAllCorrect(const std::vector<const ICondition*>& conditions);

} // namespace Zelt::Common::Conditions

namespace Zelt::Common::Purchased::Condition {

/// Correct once a value has reached a target.
class TargetIntValueCondition final : public Conditions::StoredCondition {
public:
    TargetIntValueCondition(const Values::IValue<int>& value, int target);

    void SetActive(bool isActive) override;

    const Values::IValue<int>& Value() const { return _value; }
    int Target() const { return _target; }
    void SetTarget(int target);

    /// Carries the target and the value, after every evaluation.
    Engine::Event<int, int> ProgressChanged;

private:
    void Evaluate();

    const Values::IValue<int>& _value;
    int _target;
    Engine::Subscription _following;
    bool _isActive = false;
};

} // namespace Zelt::Common::Purchased::Condition
