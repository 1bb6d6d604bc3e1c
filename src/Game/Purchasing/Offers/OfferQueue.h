#pragma once

#include "Engine/Scene/Component.h"

#include <deque>
#include <vector>

namespace Game::Purchasing::Offers::Common {

/// Something that may have a window to show when the game starts.
class IOfferMaker {
public:
    virtual ~IOfferMaker() = default;

    /// Whether it has something to offer now.
    virtual bool TryMakeOffer() = 0;
    virtual void Open() = 0;

    /// The offer is over. It may be raised from within Open.
    Engine::Event<> Closed;
};

/// Shows offers one at a time, in the order they were added, and skips those that have nothing when their turn comes.
class OfferQueue : Engine::Pinned {
public:
    void Add(IOfferMaker& offer);

private:
    void ShowNext();

    std::deque<IOfferMaker*> _waiting;
    bool _isShowing = false;
    Engine::Subscription _closing;
};

/// Queues the start-up offers once the scene is initialized.
class StartingOfferCreator final : public Engine::Component {
public:
    struct Setup {
        /// In the order of showing.
        std::vector<IOfferMaker*> QueueOffers;
    };
    explicit StartingOfferCreator(Setup setup) : _queueOffers(std::move(setup.QueueOffers)) {}

private:
    void OnCreate() override;

    std::vector<IOfferMaker*> _queueOffers;
    OfferQueue _queue;
};

} // namespace Game::Purchasing::Offers::Common
