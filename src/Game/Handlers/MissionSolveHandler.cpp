/*
 * Turns a mission solved in the missions window into a selection in the building, through the
 * RoomSelectable on the object of the mission's room.
 */
#include "Game/Handlers/MissionSolveHandler.h"

#include "Engine/Scene/Object.h"
#include "Game/Core/World/Missions/Missions.h"
#include "Game/GameWorld/Building.h"
#include "Game/Selectable/RoomSelectable.h"
#include "Game/UI/Windows/MissionsWindow.h"

namespace Game::Handlers {

void MissionSolveHandler::OnEnable() {
    ListenWhileEnabled(_setup.MissionsWindow.Solved, [this](const Core::World::Missions::Mission& mission) {
        if (mission.Config() != nullptr) {
            Solve(*mission.Config());
        }
    });
}

void MissionSolveHandler::Solve(const Data::Configs::MissionConfig& mission) const {
    const auto* room = _setup.Building.TryGetRoomById(mission.RoomId);
    auto* selectable = room != nullptr ? room->Owner().Find<Selectable::RoomSelectable>() : nullptr;
    // An unknown room id and a room object without the selectable both end here, and nothing is
    // selected.
    if (selectable == nullptr) {
        return;
    }
    // Tested first, so a purchase selects the room itself and never reaches the two tests on its
    // contents.
    if (mission.MissionType == Data::MissionType::PurchaseRoom) {
        selectable->Select();
    } else if (mission.IsAboutServicePlace()) {
        selectable->SelectService(mission.TotalContentIds);
    } else if (mission.IsAboutContent()) {
        selectable->SelectContent(mission.TotalContentIds);
    }
}

} // namespace Game::Handlers
