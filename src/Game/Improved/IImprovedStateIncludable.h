#pragma once

#include "Zelt/Common/Capabilities.h"

namespace Game::Improved {

class ImprovedState;

/// A thing in the scene that stands for an improvable item, whose id it has.
class IImprovedStateIncludable : public Zelt::Common::IIdentifiable {
public:
    /// Known once the world has been bound.
    virtual Improved::ImprovedState& ImprovedState() const = 0;
};

} // namespace Game::Improved
