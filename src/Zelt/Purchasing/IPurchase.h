#pragma once

#include "Engine/Core/Event.h"

namespace Zelt::Purchasing {

/// `IPurchase<>` announces a purchase, and `IPurchase<T>` also what was bought.
template <class... Subject>
class IPurchase {
public:
    virtual ~IPurchase() = default;

    Engine::Event<Subject&...> Purchased;
};

} // namespace Zelt::Purchasing
