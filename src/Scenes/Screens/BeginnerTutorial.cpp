#include "Scenes/Screens/BeginnerTutorial.h"

#include "Engine/Drawing/Camera.h"
#include "Game/CameraControl/CameraControl.h"
#include "Game/Tutorial/Hand.h"
#include "Game/Tutorial/Parts/InstantParts.h"
#include "Game/Tutorial/Parts/RoomContentParts.h"
#include "Game/Tutorial/Parts/WaitingParts.h"
#include "Game/Tutorial/Sequences.h"
#include "Game/Tutorial/TutorialAnalytics.h"
#include "Game/UI/Windows/MissionsWindow.h"
#include "Game/UI/Windows/Room/RoomWindow.h"
#include "Game/UI/Windows/RoomOpeningWindow.h"
#include "Scenes/Screens/MissionsScreen.h"
#include "Scenes/Screens/RoomScreens.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Screens/TutorialScreen.h"
#include "Scenes/World/Field.h"
#include "Zelt/Switches/StateViews.h"

namespace Scenes {

using namespace Game::Tutorial;
using namespace Game::Tutorial::Parts;
using Common::ContentType;
using Common::PartTutorial;
using Common::SequenceTutorial;
using Dialog::DialogType;
using Engine::Object;
using Zelt::Switches::Common::Switch;
using Zelt::UI::Windows::Window;

namespace {

constexpr int CafeId = 2;

/// Only fades things, so that whatever works in them goes on working.
struct VisibilitySetup {
    const Zelt::Switches::Common::IState& State;
    Engine::CanvasGroup& Group;

    void Show(bool isOn) const { Group.SetAlpha(isOn ? 1 : 0); }
};

Switch& AddVisibility(Object& object) {
    auto& isSeen = object.Add<Switch>();
    object.Add<Zelt::Switches::StateView<VisibilitySetup>>({isSeen, object.Add<Engine::CanvasGroup>()});
    return isSeen;
}

/// Makes the steps. A tutorial that was interrupted starts again from the top, with every window closed.
class Script {
public:
    Script(const Screens& screens, const RoomScreens& rooms, Object& root)
        : _screens(screens),
          _rooms(rooms),
          _root(root),
          _screen(BuildTutorialScreen(root, screens.Steps)),
          _cafe(screens.Field.Mall.Room(CafeId)),
          _overview(World::AddCameraPoint(root, _cafe.Plan.Overview(), World::DisplaysHeight)) {}

    PartTutorial* Lock(Window& window) const { return Do<LockedWindowPart>({window, true}); }

    PartTutorial* OpenCafe() const {
        Window& offer = _rooms.Opening.Window;
        return Report(
            "open_room",
            Do<Sequences::BuyRoom>(
                {_cafe.Room,
                 {Report("welcome", Say({"tutorial.welcome", "tutorial.dream"}, DialogType::AlwaysOpen)), LookAtCafe(),
                  Say({"tutorial.site"}), TapCafe(), Lock(offer), Do<WaitOpenWindowPart>({offer}),
                  Click(_rooms.Opening.Buy), Close(offer), Do<WaitOpenWindowPart>({_rooms.Room.Window})}}));
    }

    PartTutorial* BuyFirst(ContentType type, std::string key, std::string event) const {
        const RoomWindowParts& room = _rooms.Room;
        const RoomContentPart::Setup item{_cafe.Room, room.List, _screen.Hand, room.Upgrade, type};
        return InTurn(
            {Do<Sequences::OpenRoomWindow>(
                 {room.Window, _cafe.Room, type, {LookAtCafe(), Say({"tutorial.back"}), TapCafe()}}),
             Report(std::move(event), Do<Sequences::BuyFirstContentByRoom>(
                                          {_cafe.Room,
                                           type,
                                           {Do<WaitOpenWindowPart>({room.Window}), Say({std::move(key)}),
                                            Do<SelectRoomContentPart>(item), Do<BuyRoomContentPart>(item)}}))});
    }

    PartTutorial* LeaveCafe() const { return InTurn({Say({"tutorial.ready"}), Close(_rooms.Room.Window)}); }

    PartTutorial* ShowMissions(Window& missions, Switch& bottomBar) const {
        return InTurn({Say({"tutorial.next"}), Do<SwitchGroupPart>({{{bottomBar, true}}}), Lock(missions),
                       Report("open_missions", Click(_screens.Hud.Missions.Button)), Do<WaitOpenWindowPart>({missions}),
                       Report("finish", Say({"tutorial.rewards", "tutorial.farewell"})), Unlock(missions)});
    }

private:
    template <class Part>
    PartTutorial* Do(typename Part::Setup setup) const {
        return &_root.Add<Part>(std::move(setup));
    }

    PartTutorial* InTurn(std::vector<PartTutorial*> parts) const {
        return &_root.Add<SequenceTutorial>(std::move(parts));
    }

    PartTutorial* Report(std::string event, PartTutorial* part) const {
        _root.Add<Analytics::TutorialAnalytics>({*part, std::move(event)});
        return part;
    }

    PartTutorial* Say(std::vector<std::string> keys, DialogType type = DialogType::CloseOnEnded) const {
        return Do<BigDialogPart>({_screen.Dialog, {type, std::move(keys)}});
    }

    PartTutorial* Click(const Engine::Button& button) const {
        return Do<ClickButtonPart>({button, _screen.HandFromAbove});
    }
    PartTutorial* Unlock(Window& window) const { return Do<LockedWindowPart>({window, false}); }

    PartTutorial* Close(Window& window) const {
        return InTurn({Unlock(window), Do<CloseWindowPart>({window}), Do<WaitClosedWindowPart>({window})});
    }

    PartTutorial* LookAtCafe() const {
        return Do<CameraMovementPart>({*_screens.Field.Camera.Owner().Find<Engine::Camera>(), _overview});
    }

    PartTutorial* TapCafe() const {
        return InTurn({Do<ClickOnAreaPart>({_screen.Area.Owner(), _screen.Area, _screen.AreaHand.Rect()}),
                       Do<SelectRoomPart>({*_rooms.Selectables.at(CafeId)})});
    }

    const Screens& _screens;
    const RoomScreens& _rooms;
    Object& _root;
    TutorialScreen _screen;
    const World::BuiltRoom& _cafe;
    const Game::CameraControl::CameraTargetPoint& _overview;
};

} // namespace

TutorialBeginner& BuildBeginnerTutorial(const Screens& screens, const RoomScreens& rooms,
                                        const MissionsParts& missions) {
    Object& root = Theme::Box(screens.Tutorial, "Beginner");
    const Script script(screens, rooms, root);
    Switch& bottomBar = AddVisibility(screens.Hud.BottomBar);
    auto& tutorial = root.Add<TutorialBeginner>(
        {.Parts = {script.Lock(rooms.Room.Window), script.OpenCafe(),
                   script.BuyFirst(ContentType::ServicePlace, "tutorial.counter", "buy_service_place"),
                   script.BuyFirst(ContentType::RoomContent, "tutorial.tables", "buy_content"), script.LeaveCafe(),
                   script.ShowMissions(missions.Window, bottomBar)},
         .Switches = {{AddVisibility(screens.Hud.LeftSide), false},
                      {AddVisibility(screens.Hud.RightSide), false},
                      {AddVisibility(screens.Hud.Settings.Owner()), false},
                      {bottomBar, false}}});
    screens.Steps.Add(Deferred::Tutorial, tutorial);
    return tutorial;
}

} // namespace Scenes
