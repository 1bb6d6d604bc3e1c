#pragma once

#include "Zelt/Common/Capabilities.h"

namespace Game::Conditions {

/// Gives a condition its result, which starts false and is announced only on a change.
class Condition : public Zelt::Common::ICondition {
public:
    bool IsCorrect() const final { return _isCorrect; }

protected:
    void SetCorrect(bool isCorrect) {
        if (std::exchange(_isCorrect, isCorrect) != isCorrect) {
            CorrectChanged.Raise(isCorrect);
        }
    }

private:
    bool _isCorrect = false;
};

} // namespace Game::Conditions
