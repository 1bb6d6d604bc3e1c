/*
 * Writes the first tutorial down as a list of step components on one object, and hands the list to
 * TutorialBeginner. Nothing is played while it is written: the order of the calls in Script::Write
 * is the order of the steps. Do adds a part to the current list, and Gather puts a fresh list in
 * its place for the steps that a sequence takes as its own. The script is a temporary that is gone
 * once the list is complete, while the parts live on at the root.
 */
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
using Dialog::DialogType;
using Engine::Object;
using Game::CameraControl::CameraTargetPoint;
using Zelt::Switches::Common::Switch;
using Zelt::UI::Windows::Window;

namespace {

using Steps = std::vector<Common::PartTutorial*>;

// Looks up the built room in the mall as well as its entry in Selectables, so both must go by the
// same ids.
constexpr int CafeId = 2;

/// Only fades things, so that whatever works in them goes on working.
struct VisibilitySetup {
    const Zelt::Switches::Common::IState& State;
    Engine::CanvasGroup& Group;

    void Show(bool isOn) const { Group.SetAlpha(isOn ? 1 : 0); }
};

// Each call adds a new switch, canvas group and view, so call it once for an object and share the
// switch that it returns.
Switch& AddVisibility(Object& object) {
    auto& isSeen = object.Add<Switch>();
    object.Add<Zelt::Switches::StateView<VisibilitySetup>>({isSeen, object.Add<Engine::CanvasGroup>()});
    return isSeen;
}

/// Writes the steps down, in order. An interrupted tutorial starts again from the top, with every window closed.
class Script {
public:
    // Members are initialised in the order of their declaration, not of this list. The view of the
    // café reads _root and _cafe, so both must stay declared above it. The field's camera object
    // must have an Engine::Camera, as the result of Find is dereferenced unchecked.
    Script(const Screens& screens, const RoomScreens& rooms, Object& root)
        : _screens(screens),
          _rooms(rooms),
          _root(root),
          _screen(BuildTutorialScreen(root, screens.Steps)),
          _cafe(screens.Field.Mall.Room(CafeId)),
          _camera(*screens.Field.Camera.Owner().Find<Engine::Camera>()),
          _cafeView(World::AddCameraPoint(root, _cafe.Plan.Overview(), World::DisplaysHeight)) {}

    Steps Write(const MissionsParts& missions, Switch& bottomBar) {
        return Gather([&] {
            // The lock lasts through both purchases, until Close lifts it.
            Lock(_rooms.Room.Window);
            OpenCafe();
            // The latest step here is the whole BuyRoom sequence, since the steps inside it went
            // to a list of their own. "welcome", by contrast, is reported from within that list.
            Report("open_room");
            BuyFirst(ContentType::ServicePlace, "tutorial.counter");
            Report("buy_service_place");
            BuyFirst(ContentType::RoomContent, "tutorial.tables");
            Report("buy_content");
            Say({"tutorial.ready"}, DialogType::CloseOnEnded, &_rooms.Room.Panel);
            Close(_rooms.Room.Window);

            Say({"tutorial.next"});
            // The bar comes into sight before the player is asked to press the missions button.
            Do<SwitchGroupPart>({{{bottomBar, true}}});
            Lock(missions.Window);
            Click(_screens.Hud.Missions.Button);
            Report("open_missions");
            Do<WaitOpenWindowPart>({missions.Window});
            Say({"tutorial.rewards", "tutorial.farewell"}, DialogType::CloseOnEnded, &missions.Panel);
            Report("finish");
            // Lifts the lock and no more: unlike the room's window, this one is left open for the
            // player to close.
            Unlock(missions.Window);
        });
    }

private:
    void OpenCafe() {
        const Steps opening = Gather([&] {
            Say({"tutorial.welcome"}, DialogType::AlwaysOpen);
            Report("welcome");
            Do<CameraMovementPart>({_camera, World::AddFarPoint(_root, _screens.Field.Mall.Plan.Site.Camera)});
            Say({"tutorial.dream"}, DialogType::AlwaysOpen);
            GoToCafe("tutorial.site");
            Lock(_rooms.Opening.Window);
            Do<WaitOpenWindowPart>({_rooms.Opening.Window});
            Click(_rooms.Opening.Buy);
            Close(_rooms.Opening.Window);
            Do<WaitOpenWindowPart>({_rooms.Room.Window});
        });
        // Goes into the outer list as a single step, with all of `opening` inside it.
        Do<Sequences::BuyRoom>({_cafe.Room, opening});
    }

    // Adds two steps to the outer list, whatever the length of the two inner ones: a sequence that
    // gets the room's window open, with the way back to the café as its steps, and one that has
    // the first item of `type` bought.
    void BuyFirst(ContentType type, const std::string& key) {
        const RoomWindowParts& room = _rooms.Room;
        const Steps returning = Gather([&] { GoToCafe("tutorial.back"); });
        Do<Sequences::OpenRoomWindow>({room.Window, _cafe.Room, type, returning});

        const Steps buying = Gather([&] {
            // One setup serves the selecting and the buying, so that both mean the same room, list
            // and type.
            const RoomContentPart::Setup item{_cafe.Room, room.List, _screen.Hand, room.Upgrade, type};
            Do<WaitOpenWindowPart>({room.Window});
            Say({key}, DialogType::CloseOnEnded, &room.Panel);
            Do<SelectRoomContentPart>(item);
            Do<BuyRoomContentPart>(item);
        });
        Do<Sequences::BuyFirstContentByRoom>({_cafe.Room, type, buying});
    }

    // Four steps: move the camera, talk, have the area clicked, have the room selected.
    void GoToCafe(const std::string& key) {
        Do<CameraMovementPart>({_camera, _cafeView});
        Say({key});
        Do<ClickOnAreaPart>({_screen.Area.Owner(), _screen.Area, _screen.AreaHand.Rect()});
        Do<SelectRoomPart>({*_rooms.Selectables.at(CafeId)});
    }

    /// While a window is open, the dialog keeps it in sight, as Mari talks about what it shows.
    void Say(std::vector<std::string> keys, DialogType type = DialogType::CloseOnEnded, Object* window = nullptr) {
        const auto* inSight = window != nullptr ? &Engine::RectTransform::Of(*window) : nullptr;
        Do<BigDialogPart>({_screen.Dialog, {type, std::move(keys), inSight}});
    }

    void Click(const Engine::Button& button) { Do<ClickButtonPart>({button, _screen.HandFromAbove}); }
    /// Against the back key.
    void Lock(Window& window) { Do<LockedWindowPart>({window, true}); }
    void Unlock(Window& window) { Do<LockedWindowPart>({window, false}); }

    void Close(Window& window) {
        // The lock has to go before the closing, and the last step waits until the window has
        // closed, so that what follows does not start over it.
        Unlock(window);
        Do<CloseWindowPart>({window});
        Do<WaitClosedWindowPart>({window});
    }

    /// Has the end of the latest step reported.
    void Report(std::string event) { _root.Add<Analytics::TutorialAnalytics>({*_steps.back(), std::move(event)}); }

    // The root owns the part, and the list keeps its address. Part cannot be deduced from its
    // Setup, so every call names it, and in return can pass the setup in braces.
    template <class Part>
    void Do(typename Part::Setup setup) {
        _steps.push_back(&_root.Add<Part>(std::move(setup)));
    }

    /// The steps that `write` adds, as a list of their own.
    template <class Writer>
    Steps Gather(Writer write) {
        // With [a, b] written so far, `write` starts on an empty list. If it adds c, the caller
        // gets [c] and _steps is [a, b] again, so calls can be nested. Report needs a step in the
        // current list, so it cannot come first inside `write`.
        Steps outer = std::exchange(_steps, {});
        write();
        return std::exchange(_steps, std::move(outer));
    }

    const Screens& _screens;
    const RoomScreens& _rooms;
    Object& _root;
    TutorialScreen _screen;
    const World::BuiltRoom& _cafe;
    Engine::Camera& _camera;
    const CameraTargetPoint& _cafeView;
    // The list that is being written at the moment. It does not own the parts.
    Steps _steps;
};

} // namespace

TutorialBeginner& BuildBeginnerTutorial(const Screens& screens, const RoomScreens& rooms,
                                        const MissionsParts& missions) {
    Object& root = Theme::Box(screens.Tutorial, "Beginner");
    // Made once and used twice: it is listed with false below, and a step halfway through the
    // script turns it on.
    Switch& bottomBar = AddVisibility(screens.Hud.BottomBar);
    auto& tutorial = root.Add<TutorialBeginner>({.Parts = Script(screens, rooms, root).Write(missions, bottomBar),
                                                 .Switches = {{AddVisibility(screens.Hud.LeftSide), false},
                                                              {AddVisibility(screens.Hud.RightSide), false},
                                                              {AddVisibility(screens.Hud.Settings.Owner()), false},
                                                              {bottomBar, false}}});
    screens.Steps.Add(Deferred::Tutorial, tutorial);
    return tutorial;
}

} // namespace Scenes
