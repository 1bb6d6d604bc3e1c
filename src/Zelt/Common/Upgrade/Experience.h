#pragma once

#include "Zelt/Boosters/BoosterGroups.h"
#include "Zelt/Common/Progress/Progress.h"
#include "Zelt/Common/Upgrade/Level.h"

namespace Zelt::Common::Upgrade {

/// A level that rises as experience comes in. Level L takes the multiplier times 1 + 2 + ... + L, and a surplus is
/// carried over. At the maximum, experience only piles up.
class Experience {
public:
    /// Experience that already fills the target levels up at once.
    Experience(int currentLevel, int maximumLevel, double currentExperience, double experienceMultiplier);

    void Add(double experience, bool isUseBonusMultiplier);

    Upgrade::Level Level;
    /// Within the current level. It is brought up to date after the level has been announced.
    Progress::DoubleProgress LevelProgress;
    Boosters::Groups::MultiplyBoosterGroup BonusMultiplier;

private:
    void OnFulled(bool isFull);

    double _experienceMultiplier;
    Engine::Subscription _levellingUp;
};

} // namespace Zelt::Common::Upgrade
