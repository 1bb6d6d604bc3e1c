/*
 * Caps a level at its maximum in the constructor and in Set, which Upgrade goes through.
 */
#include "Zelt/Common/Upgrade/Level.h"

#include "Zelt/ZeltMath.h"

namespace Zelt::Common::Upgrade {

Level::Level(int value, int maxValue) : Stored(std::min(value, maxValue)) {
    MaxValue.Set(maxValue);
    _followingMax = MaxValue.ValueChanged.Subscribe([this] { Assign(Value()); });
}

void Level::Set(int value) {
    Assign(std::min(value, MaxValue.Value()));
}

void Level::Upgrade(int value) {
    // The sum saturates, so a huge step ends at the maximum instead of overflowing before the cap.
    Set(ZeltMath::SaturatingSum(Value(), value));
}

void Level::Worsen(int value) {
    Assign(std::max(Value() - value, 0));
}

} // namespace Zelt::Common::Upgrade
