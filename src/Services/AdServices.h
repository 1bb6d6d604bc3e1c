#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

#include <functional>
#include <memory>
#include <string>

// What the game needs of its three ad networks, each named for the way it works. No answer comes from within the call
// that asked for it, and failures are answers too. Destroying an ad, a banner or a loader ends it without a word.
namespace Services {

/// A strip at the bottom of the screen.
class IBannerView {
public:
    virtual ~IBannerView() = default;

    /// Answers with Loaded or with FailedToLoad.
    virtual void Load() = 0;
    virtual void Hide() = 0;

    Engine::Event<> Loaded;
    Engine::Event<> FailedToLoad;
};

/// Hands out rewarded ads through loaders, and has a sticky banner.
class IStickyNetwork {
public:
    class IRewardedAd {
    public:
        virtual ~IRewardedAd() = default;
        /// Ends with Dismissed or with FailedToShow.
        virtual void Show() = 0;

        Engine::Event<> Rewarded;
        Engine::Event<> Dismissed;
        Engine::Event<> FailedToShow;
    };

    class IRewardedAdLoader {
    public:
        virtual ~IRewardedAdLoader() = default;
        virtual void Load(const std::string& adUnitId) = 0;

        Engine::Event<std::shared_ptr<IRewardedAd>> Loaded;
        Engine::Event<> FailedToLoad;
    };

    class IBanner : public IBannerView {
    public:
        virtual void Show() = 0;
    };

    virtual ~IStickyNetwork() = default;

    virtual std::unique_ptr<IRewardedAdLoader> CreateLoader() = 0;
    /// Its banners are measured in units that do not depend on the screen's density: the interface's design units.
    virtual float ToIndependentUnits(float pixels) const = 0;
    virtual Engine::Vector2 StickySize(int width) const = 0;
    virtual std::unique_ptr<IBanner> CreateBanner(const std::string& adUnitId, Engine::Vector2 size) = 0;
};

/// Reports rewards on a thread of its own, and has a banner that adapts to the screen's width.
class IAdaptiveNetwork {
public:
    class IRewardedAd {
    public:
        virtual ~IRewardedAd() = default;
        virtual bool CanShow() const = 0;
        /// Ends with Closed or with Failed. `earned` is called on another thread.
        virtual void Show(std::function<void()> earned) = 0;

        Engine::Event<> Closed;
        Engine::Event<> Failed;
    };

    /// It shows itself once it has loaded.
    class IBanner : public IBannerView {
    public:
        virtual Engine::Vector2 SizeInPixels() const = 0;
    };

    /// Gets the ad, or null for a failure.
    using Completion = std::function<void(std::unique_ptr<IRewardedAd>)>;

    virtual ~IAdaptiveNetwork() = default;

    virtual void Initialize() = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId, const std::string& keyword, Completion completion) = 0;
    virtual std::unique_ptr<IBanner> CreateBanner(const std::string& adUnitId) = 0;
};

/// Knows rewarded ads by their placement, which every answer carries. It has no banners.
class IPlacementNetwork {
public:
    enum class Completion { Skipped, Completed };

    virtual ~IPlacementNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool isTestMode) = 0;
    virtual void Load(const std::string& placementId) = 0;
    /// A show that fails is not answered.
    virtual void Show(const std::string& placementId) = 0;

    Engine::Event<const std::string&> Loaded;
    Engine::Event<const std::string&> FailedToLoad;
    Engine::Event<const std::string&, Completion> ShowCompleted;
};

} // namespace Services
