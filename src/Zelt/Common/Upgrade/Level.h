#pragma once

#include "Zelt/Common/Values/Values.h"

namespace Zelt::Common::Upgrade {

class IUpgradable : public Values::ISettable<int> {
public:
    virtual void Upgrade(int value) = 0;
    /// Stops at 0.
    virtual void Worsen(int value) = 0;
    virtual bool IsMax() const = 0;

    /// Setting it leaves the level as it is and announces that again, so that followers look at IsMax anew.
    Values::IntValue MaxValue;
};

/// A level that is never set above its maximum. Set has no lower bound.
class Level final : public Values::Stored<int, IUpgradable> {
public:
    Level(int value, int maxValue);

    void Set(int value) override;
    void Upgrade(int value) override;
    void Worsen(int value) override;
    bool IsMax() const override { return Value() == MaxValue.Value(); }

private:
    Engine::Subscription _followingMax;
};

} // namespace Zelt::Common::Upgrade
