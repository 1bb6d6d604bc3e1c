/*
 * Folds the active boosters of a group into one value, and does so afresh whenever a member is
 * added, removed or changed.
 */
#include "Zelt/Boosters/BoosterGroups.h"

#include <algorithm>

namespace Zelt::Boosters::Groups {

template <class Combine>
void BoosterGroup<Combine>::Add(const Common::IBooster& booster) {
    const auto recalculate = [this] { Recalculate(); };
    Member& member = _boosters.emplace_back(Member{&booster, booster.ActiveChanged.Subscribe(recalculate)});
    member.Following += booster.ValueChanged.Subscribe(recalculate);
    Recalculate();
}

template <class Combine>
void BoosterGroup<Combine>::Remove(const Common::IBooster& booster) {
    // Matches by address, so another booster of equal value is not taken for this one.
    const auto member = std::ranges::find(_boosters, &booster, &Member::Booster);
    if (member != _boosters.end()) {
        _boosters.erase(member);
        Recalculate();
    }
}

template <class Combine>
void BoosterGroup<Combine>::Recalculate() {
    // From a start of 1, active members 0.5 and 0.25 sum to 1.75, and factors 2 and 3 multiply to
    // 6. The group's own flag plays no part.
    double value = _start;
    for (const Member& member : _boosters) {
        if (member.Booster->IsActive()) {
            value = Combine()(value, member.Booster->Value());
        }
    }
    Assign(value);
}

template class BoosterGroup<std::plus<>>;
template class BoosterGroup<std::multiplies<>>;

} // namespace Zelt::Boosters::Groups
