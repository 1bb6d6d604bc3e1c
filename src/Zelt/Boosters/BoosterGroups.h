#pragma once

#include "Zelt/Boosters/Booster.h"

#include <concepts>
#include <functional>
#include <list>

namespace Zelt::Boosters::Groups {

class IBoosterGroup : public Common::IBooster {
public:
    /// A member that is added twice counts twice. It must stay alive while the group changes, or be removed first.
    virtual void Add(const Common::IBooster& booster) = 0;
    /// Takes out the first occurrence, if there is one.
    virtual void Remove(const Common::IBooster& booster) = 0;
};

/// Starts from 1 and combines its active members into that. Announces after every change of any member.
template <class Combine>
class BoosterGroup final : public Common::Switchable<IBoosterGroup> {
public:
    BoosterGroup() : Switchable(1, true) {}
    /// A sum that starts from this member, which it switches on, in place of the 1.
    explicit BoosterGroup(Common::IBooster& base)
        requires std::same_as<Combine, std::plus<>>
        : Switchable(0, true), _start(0) {
        base.SetActive(true);
        Add(base);
    }

    void Add(const Common::IBooster& booster) override;
    void Remove(const Common::IBooster& booster) override;

private:
    struct Member {
        const Common::IBooster* Booster;
        Engine::Subscription Following;
    };

    void Recalculate();

    double _start = 1;
    std::list<Member> _boosters;
};

extern template class BoosterGroup<std::plus<>>;
extern template class BoosterGroup<std::multiplies<>>;

/// One plus the active bonuses: a member of 0.5 adds half.
using FoldingBoosterGroup = BoosterGroup<std::plus<>>;
/// The product of the active factors: a member of 2 doubles.
using MultiplyBoosterGroup = BoosterGroup<std::multiplies<>>;

} // namespace Zelt::Boosters::Groups
