/*
 * Turns added experience into levels: Add feeds LevelProgress, whose Fulled event runs OnFulled,
 * and that raises the level and sets the progress anew.
 */
#include "Zelt/Common/Upgrade/Experience.h"

#include "Zelt/ZeltMath.h"

namespace Zelt::Common::Upgrade {

namespace {

double TargetOf(int level, double multiplier) {
    return multiplier * static_cast<double>(ZeltMath::SumOfNNaturalNumbers(level));
}

} // namespace

// Level is built first, because the first target is worked out from its value after the cap at the
// maximum.
Experience::Experience(int currentLevel, int maximumLevel, double currentExperience, double experienceMultiplier)
    : Level(currentLevel, maximumLevel),
      LevelProgress(currentExperience, TargetOf(Level.Value(), experienceMultiplier), true),
      _experienceMultiplier(experienceMultiplier),
      _levellingUp(LevelProgress.Fulled.Subscribe([this](bool isFull) { OnFulled(isFull); })) {
    // The subscription came after LevelProgress was built, so progress that starts out full is
    // handled here.
    OnFulled(LevelProgress.IsFull());
}

void Experience::Add(double experience, bool isUseBonusMultiplier) {
    LevelProgress.Add(isUseBonusMultiplier ? experience * BonusMultiplier.Value() : experience);
}

void Experience::OnFulled(bool isFull) {
    if (!isFull || Level.IsMax()) {
        return;
    }
    double current = LevelProgress.Current();
    double target = LevelProgress.Target();
    // With a multiplier of 10, 45 experience at level 1 pays 10 for level 2 and 30 for level 3,
    // and leaves 5 of 60.
    do {
        Level.Upgrade(1);
        current -= target;
        target = TargetOf(Level.Value(), _experienceMultiplier);
    } while (!Level.IsMax() && current >= target);
    LevelProgress.Set(current, target);
}

} // namespace Zelt::Common::Upgrade
