/*
 * Plays the ads of three local networks on one shared AdPresenter, which has room for one card and
 * one banner. A load goes through Fetch, which counts it and answers by the network's Conduct. A
 * rewarded ad goes through the network's Play to the presenter's, which waits until CloseCard has
 * settled the Ending. The classes for each network then translate that Ending into the events or
 * callbacks of their own contract.
 */
#include "Services/LocalAds.h"

#include "Engine/Core/Statics.h"
#include "Engine/Input/Screen.h"
#include "Engine/Interface/Canvas.h"

#include <thread>

namespace Services {

using Engine::Routine;
using Engine::StartRoutine;
using Ending = AdPresenter::Ending;

namespace {

class StickyAd final : public IStickyNetwork::IRewardedAd, private Engine::Lifetime {
public:
    explicit StickyAd(LocalAdNetwork& network) : _network(network) {}

    void Show() override {
        _showing.Stop();
        _showing = StartRoutine(*this, Present());
    }

private:
    Routine Present() {
        const Ending ending = co_await _network.Play();
        // Rewarded comes before Dismissed, so a listener to the dismissal can already know of the
        // reward. A skipped ad raises Dismissed alone, and a failed one only FailedToShow.
        if (ending == Ending::Completed) {
            Rewarded.Raise();
        }
        (ending == Ending::Failed ? FailedToShow : Dismissed).Raise();
    }

    // Not owned: the network must outlive the ad.
    LocalAdNetwork& _network;
    Engine::JobHandle _showing;
};

class StickyLoader final : public IStickyNetwork::IRewardedAdLoader, private Engine::Lifetime {
public:
    explicit StickyLoader(LocalAdNetwork& network) : _network(network) {}

    void Load(const std::string& adUnitId) override { StartRoutine(*this, Deliver(adUnitId)); }

private:
    // The identifier is taken by value, since the routine goes on after Load has returned and a
    // reference might dangle.
    Routine Deliver(std::string adUnitId) {
        const bool isFilled = co_await _network.Fetch(adUnitId, _network.Loading);
        if (isFilled) {
            // The loader keeps no pointer of its own, so the ad lives only as long as a listener
            // holds on to it.
            Loaded.Raise(std::make_shared<StickyAd>(_network));
        } else {
            FailedToLoad.Raise();
        }
    }

    LocalAdNetwork& _network;
};

class AdaptiveAd final : public IAdaptiveNetwork::IRewardedAd, private Engine::Lifetime {
public:
    explicit AdaptiveAd(LocalAdNetwork& network) : _network(network) {}

    bool CanShow() const override { return !_isSpent; }

    void Show(std::function<void()> earned) override {
        _showing.Stop();
        _showing = StartRoutine(*this, Present(std::move(earned)));
    }

private:
    Routine Present(std::function<void()> earned) {
        const Ending ending = co_await _network.Play();
        // Set before the event below, so that a listener to Closed or Failed already finds CanShow
        // false. A failed showing uses up the ad as well.
        _isSpent = true;
        // It runs beside whoever hears of the ending, and is joined after that, so that a run stays repeatable.
        std::jthread reporter;
        if (ending == Ending::Completed) {
            // The callback runs on a thread of its own and may come before, during or after the
            // handling of Closed, so it must not count on the main thread. It must hold a
            // function: an empty one would throw inside the thread, which ends the program.
            reporter = std::jthread(std::move(earned));
        }
        (ending == Ending::Failed ? Failed : Closed).Raise();
    }

    LocalAdNetwork& _network;
    Engine::JobHandle _showing;
    bool _isSpent = false;
};

// The loading and hiding that both kinds of banner share. They differ in what brings the banner
// up: the sticky one waits for Show, while the adaptive one appears through OnLoaded as soon as it
// is filled.
template <class Contract>
class Strip : public Contract, private Engine::Lifetime {
public:
    Strip(LocalAdNetwork& network, std::string adUnitId) : _network(network), _adUnitId(std::move(adUnitId)) {}

    void Load() override { StartRoutine(*this, Deliver()); }
    // There is a single slot for banners, so this empties it whichever network filled it.
    void Hide() override { _network.Presenter.SetBanner(std::nullopt); }

protected:
    void Appear() { _network.Presenter.SetBanner(_network.Number); }
    virtual void OnLoaded() {}

private:
    Routine Deliver() {
        const bool isFilled = co_await _network.Fetch(_adUnitId, _network.LoadingBanner);
        if (isFilled) {
            // Runs before the event, so that a listener to Loaded finds an adaptive banner already
            // up.
            OnLoaded();
            this->Loaded.Raise();
        } else {
            this->FailedToLoad.Raise();
        }
    }

    LocalAdNetwork& _network;
    std::string _adUnitId;
};

class StickyStrip final : public Strip<IStickyNetwork::IBanner> {
public:
    using Strip::Strip;

    void Show() override { Appear(); }
};

class AdaptiveStrip final : public Strip<IAdaptiveNetwork::IBanner> {
public:
    using Strip::Strip;

    Engine::Vector2 SizeInPixels() const override {
        // The height is turned from design units into pixels: at a scale of 2, 150 becomes 300.
        return {Engine::Screen::Current().Size().x, AdPresenter::BannerHeight * Engine::Canvas::Scale()};
    }

private:
    void OnLoaded() override { Appear(); }
};

} // namespace

Engine::Task<Ending> AdPresenter::Play(int network) {
    if (_card) {
        co_return Ending::Failed;
    }
    // The card has to exist before the countdown starts, since CountDown reads it without a check.
    _card = CardState{.Network = network};
    _countdown = StartRoutine(*this, CountDown());
    CardChanged.Raise();
    co_await Engine::Raised(_cardClosed);
    co_return _ending;
}

void AdPresenter::CloseCard() {
    if (!_card) {
        return;
    }
    // The countdown stops before the card is reset, as it would otherwise go on to read an empty
    // optional.
    _countdown.Stop();
    _isHeld = false;
    // Closed with 2 seconds left, the ad is skipped; at 0 it is completed. This is settled before
    // _cardClosed is raised, because Play returns _ending when it wakes.
    _ending = _card->SecondsLeft > 0 ? Ending::Skipped : Ending::Completed;
    _card.reset();
    CardChanged.Raise();
    _cardClosed.Raise();
}

void AdPresenter::SetBanner(std::optional<int> network) {
    _banner = network;
    BannerChanged.Raise();
}

void AdPresenter::HoldCountdown(bool isHeld) {
    _isHeld = isHeld;
}

Routine AdPresenter::CountDown() {
    while (_card->SecondsLeft > 0) {
        co_await Engine::Seconds(1);
        // The second is taken off only after the button is let go. With 1 left and a finger down
        // as the wait ends, SecondsLeft stays at 1, and a close on release still skips.
        while (_isHeld) {
            co_await Engine::NextFrame();
        }
        --_card->SecondsLeft;
        CardChanged.Raise();
    }
}

Engine::Task<bool> LocalAdNetwork::Fetch(std::string id, const Conduct& conduct) {
    ++Requests[id];
    co_await Engine::NextFrame();
    // The conduct is read only after the frame has passed, so a change made in the meantime still
    // counts. Being a reference, it must last until then, as the network's own members do.
    co_return co_await Consider(conduct);
}

Engine::Task<Ending> LocalAdNetwork::Play() {
    co_await Engine::NextFrame();
    const bool canShow = co_await Consider(Showing);
    if (!canShow) {
        co_return Ending::Failed;
    }
    co_return co_await Presenter.Play(Number);
}

std::unique_ptr<IStickyNetwork::IRewardedAdLoader> LocalStickyNetwork::CreateLoader() {
    return std::make_unique<StickyLoader>(*this);
}

float LocalStickyNetwork::ToIndependentUnits(float pixels) const {
    // The inverse of the scaling in SizeInPixels: at a scale of 2, 300 pixels are 150 units, the
    // measure in which StickySize gives its height.
    return pixels / Engine::Canvas::Scale();
}

Engine::Vector2 LocalStickyNetwork::StickySize(int width) const {
    return {static_cast<float>(width), AdPresenter::BannerHeight};
}

std::unique_ptr<IStickyNetwork::IBanner> LocalStickyNetwork::CreateBanner(const std::string& adUnitId,
                                                                          Engine::Vector2 /*size*/) {
    return std::make_unique<StickyStrip>(*this, adUnitId);
}

void LocalAdaptiveNetwork::LoadRewardedAd(const std::string& adUnitId, const std::string& /*keyword*/,
                                          Completion completion) {
    StartRoutine(*this, Deliver(adUnitId, std::move(completion)));
}

std::unique_ptr<IAdaptiveNetwork::IBanner> LocalAdaptiveNetwork::CreateBanner(const std::string& adUnitId) {
    return std::make_unique<AdaptiveStrip>(*this, adUnitId);
}

Routine LocalAdaptiveNetwork::Deliver(std::string adUnitId, Completion completion) {
    const bool isFilled = co_await Fetch(adUnitId, Loading);
    // _isInitialized is read after the fetch, so an Initialize that comes while the load is under
    // way is still in time. A null pointer tells the completion that there is no ad.
    completion(isFilled && _isInitialized ? std::make_unique<AdaptiveAd>(*this) : nullptr);
}

void LocalPlacementNetwork::Load(const std::string& placementId) {
    StartRoutine(*this, Deliver(placementId));
}

void LocalPlacementNetwork::Show(const std::string& placementId) {
    _showing.Stop();
    _showing = StartRoutine(*this, Present(placementId));
}

Routine LocalPlacementNetwork::Deliver(std::string placementId) {
    const bool isFilled = co_await Fetch(placementId, Loading);
    (isFilled && _isInitialized ? Loaded : FailedToLoad).Raise(placementId);
}

Routine LocalPlacementNetwork::Present(std::string placementId) {
    const Ending ending = co_await Play();
    // A failed showing raises nothing; ShowCompleted tells only of a card that was up and has been
    // closed.
    if (ending != Ending::Failed) {
        ShowCompleted.Raise(placementId, ending == Ending::Completed ? Completion::Completed : Completion::Skipped);
    }
}

LocalAds& LocalAds::Current() {
    return Engine::Static<LocalAds>();
}

} // namespace Services
