/*
 * Fills the figures of one room: its profit, its visitor flow, its energy use and its progress
 * bar. RoomMetricsDisplay::Set hands each part of the room to the display concerned and keeps the
 * progress for itself. Each Set binds a source through the inherited Init, and Render turns a
 * value of it into what is shown.
 */
#include "Game/UI/Windows/Room/RoomMetricsDisplay.h"

#include "Engine/Interface/Graphics.h"
#include "Engine/Scene/Object.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Zelt/Progress/ProgressBars.h"
#include "Zelt/ScientificNotation/ScientificNotationExtension.h"

#include <algorithm>

namespace Game::UI::Windows::Room {

namespace Rooms = Core::World::Rooms;
using Zelt::ScientificNotation::ToScnString;

void RoomContentMetricDisplay::Set(const Rooms::Content::RoomContentState& contentState) {
    const auto found = std::ranges::find(_setup.BonusDataCollection, contentState.ProfitType, &BonusData::BonusType);
    // A copy, so that the fallback for a profit type without an entry can be a temporary. That
    // fallback has empty keys and a default icon.
    const auto data = found != _setup.BonusDataCollection.end() ? *found : BonusData{};
    _setup.HeadDisplay.SetValue(data.HeadName);
    _setup.ProfitDisplay.SetKey(data.ProfitName);
    _setup.Icon.SetSprite(data.Icon);
    Init(contentState.Profit);
}

void RoomContentMetricDisplay::Render(double profit) {
    _setup.ProfitDisplay.SetValue(ToScnString(profit, 2));
}

FlowDisplay& FlowDisplay::Set(const Rooms::Service::ServiceFlow& flow) {
    // Stored before IsExist is asked below, since that reads this pointer and answers false while
    // it is null.
    _flow = &flow;
    Init(flow);
    Owner().SetActive(IsExist());
    return *this;
}

bool FlowDisplay::IsExist() const {
    return _flow != nullptr && _flow->IsExist();
}

void FlowDisplay::Render(double flow) {
    _flowDisplay.SetValue(ToScnString(flow, 3));
}

void RoomEnergyCostsDisplay::Set(const Rooms::RoomEnergyCosts& energyCosts) {
    Init(energyCosts);
    Owner().SetActive(energyCosts.IsExist());
}

void RoomMetricsDisplay::Set(const Rooms::RoomState& room) {
    _setup.ContentMetricDisplay.Set(room.Content);
    _setup.FlowDisplay.Set(room.Service.Flow);
    _setup.RoomEnergyCostsDisplay.Set(room.EnergyCosts);
    Init(room.ImprovedProgress);
}

void RoomMetricsDisplay::Render(double progress) {
    _setup.ImprovedProgressDisplay.SetValue(static_cast<float>(progress));
}

} // namespace Game::UI::Windows::Room
