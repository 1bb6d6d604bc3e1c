/*
 * Walks through the waiting offers one by one, moving on when the shown one raises Closed.
 */
#include "Game/Purchasing/Offers/OfferQueue.h"

#include "Zelt/Initialization/Initializer.h"

namespace Game::Purchasing::Offers::Common {

void OfferQueue::Add(IOfferMaker& offer) {
    _waiting.push_back(&offer);
    ShowNext();
}

void OfferQueue::ShowNext() {
    while (!_isShowing && !_waiting.empty()) {
        IOfferMaker& offer = *_waiting.front();
        _waiting.pop_front();
        if (offer.TryMakeOffer()) {
            // Flag and subscription are set before Open, because an offer may close within it; set
            // afterwards, the flag would stay true and block the queue.
            _isShowing = true;
            _closing = offer.Closed.Subscribe([this] {
                _closing.Silence();
                _isShowing = false;
                ShowNext();
            });
            offer.Open();
        }
    }
}

void StartingOfferCreator::OnCreate() {
    ListenOnce(Zelt::Initialization::Initializer::Initialized(), [this] {
        for (IOfferMaker* offer : _queueOffers) {
            _queue.Add(*offer);
        }
    });
}

} // namespace Game::Purchasing::Offers::Common
