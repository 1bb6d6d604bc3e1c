#pragma once

#include "Engine/Drawing/Quad.h"
#include "Game/Data/Types.h"
#include "Zelt/Localization/Localized.h"
#include "Zelt/UI/ValueDisplays.h"

namespace Engine {
class Image;
}
namespace Game::Core::World::Rooms {
class RoomEnergyCosts;
class RoomState;
namespace Content {
class RoomContentState;
}
namespace Service {
class ServiceFlow;
}
} // namespace Game::Core::World::Rooms
namespace Zelt::Progress {
class ProgressBar;
}

namespace Game::UI::Windows::Room {

/// What a room yields, under the heading of its kind.
class RoomContentMetricDisplay final : public Zelt::UI::Display::ValueDisplay<double> {
public:
    struct BonusData {
        Data::ImprovedBonusType BonusType = Data::ImprovedBonusType::Null;
        Engine::Sprite Icon;
        /// The keys of the heading and of the value's template.
        std::string HeadName;
        std::string ProfitName;
    };

    struct Setup {
        Engine::Image& Icon;
        Zelt::Localization::Localized::LocalizedTmp& HeadDisplay;
        Zelt::Localization::Localized::FormattedLocalizedTmp& ProfitDisplay;
        std::vector<BonusData> BonusDataCollection;
    };
    explicit RoomContentMetricDisplay(Setup setup) : _setup(std::move(setup)) {}

    void Set(const Core::World::Rooms::Content::RoomContentState& contentState);

private:
    void Render(double profit) override;

    Setup _setup;
};

/// The visitors that a room serves in a minute. Its object is off for a room without service places.
class FlowDisplay final : public Zelt::UI::Display::ValueDisplay<double> {
public:
    struct Setup {
        Zelt::Localization::Localized::FormattedLocalizedTmp& FlowDisplay;
    };
    explicit FlowDisplay(Setup setup) : _flowDisplay(setup.FlowDisplay) {}

    FlowDisplay& Set(const Core::World::Rooms::Service::ServiceFlow& flow);
    bool IsExist() const;

private:
    void Render(double flow) override;

    Zelt::Localization::Localized::FormattedLocalizedTmp& _flowDisplay;
    const Core::World::Rooms::Service::ServiceFlow* _flow = nullptr;
};

/// The energy that a room uses. Its object is off for a room that never uses any.
class RoomEnergyCostsDisplay final : public Zelt::UI::Display::ValueDisplay<int> {
public:
    struct Setup {
        Zelt::Localization::Localized::Localized& EnergyCostsDisplay;
    };
    explicit RoomEnergyCostsDisplay(Setup setup) : _energyCostsDisplay(setup.EnergyCostsDisplay) {}

    void Set(const Core::World::Rooms::RoomEnergyCosts& energyCosts);

private:
    void Render(int costs) override { _energyCostsDisplay.SetValue(costs); }

    Zelt::Localization::Localized::Localized& _energyCostsDisplay;
};

/// The strip of figures at the top of the room window, with a bar for how far the room has come.
class RoomMetricsDisplay final : public Zelt::UI::Display::ValueDisplay<double> {
public:
    struct Setup {
        RoomContentMetricDisplay& ContentMetricDisplay;
        Room::FlowDisplay& FlowDisplay;
        Room::RoomEnergyCostsDisplay& RoomEnergyCostsDisplay;
        Zelt::Progress::ProgressBar& ImprovedProgressDisplay;
    };
    explicit RoomMetricsDisplay(Setup setup) : _setup(setup) {}

    void Set(const Core::World::Rooms::RoomState& room);

private:
    void Render(double progress) override;

    Setup _setup;
};

} // namespace Game::UI::Windows::Room
