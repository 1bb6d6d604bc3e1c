/*
 * Builds the window for hiring managers, with totals above a list of cards, and ties it to the
 * office in the world. ManagersDisplay gets ManagerItemCard as the function that makes a card in
 * the list. The window has to exist before the side button, the fading of the sides and the office
 * are wired to it. The office also gets a presence component per manager.
 */
#include "Game/Purchasing/UI/ManagersWindow.h"
#include "Game/Selectable/AnnexSelectable.h"
#include "Scenes/Screens/OfferCards.h"
#include "Scenes/Screens/Screens.h"
#include "Scenes/Screens/StoreScreens.h"
#include "Scenes/Theme/Frames.h"
#include "Scenes/World/Field.h"
#include "Zelt/Common/Selectable/SelectableBehaviour.h"

namespace Scenes {

using namespace Theme;
using namespace Game::Purchasing::UI::Windows::Managers;

namespace {

// Used for the sheet and for the office's camera point, which have to agree.
constexpr float WindowHeight = 1350;

// Takes the plain value of a stat and adds a formatted text to the same object, using the key as
// its format.
FormattedLocalizedTmp& Total(Object& row, std::string name, Engine::Sprite icon, std::string caption, std::string key) {
    const StatParts stat = Stat(row, std::move(name), std::move(icon), std::move(caption));
    return stat.Value.Owner().Add<FormattedLocalizedTmp>({std::move(key)});
}

// Extends the common manager card with a hired state. The tick and the pay button share the action
// column, and the switch shows one or the other.
ManagerItem& ManagerItemCard(Object& list) {
    const ManagerCardParts card = ManagerCard(list, "manager.offline.hours");
    Object& hired = Column(card.Action, "Hired", Tight);
    Icon(hired, "Icon", "Icons/Done", 80);
    Label(hired, "Label", "manager.hired", BodyText.Sized(34).Centered());
    auto& isHired = card.Root.Add<Zelt::Switches::Common::Switch>();
    ShowWhileOn(isHired, hired);
    // PayButton adds its control to the button's root, so the owner here is the whole button,
    // price included.
    ShowWhileOff(isHired, card.View.Control.Owner());
    return card.Root.Add<ManagerItem>({card.View, isHired});
}

void WireOffice(const Screens& screens, ManagersWindow& window) {
    const World::SiteScenery& site = screens.Field.Mall.Site;
    const World::OfficePlan& plan = screens.Field.Mall.Plan.Site.Office;
    site.Office.Add<Game::Selectable::ManagersRoomSelectable>(
        {.SelectableCollection = {&World::AddGroundTarget(site.Office, plan.Ground)},
         .Window = window,
         .CameraMovement = screens.Field.Camera,
         .CameraTargetPoint = World::AddCameraPoint(site.Office, plan.Overview(), WindowHeight)});
    // Plan and scenery are matched by index: managers[i] in the plan supplies the id for the
    // figure at i in the site. Both lists must keep the same order, and the site needs a valid
    // pointer for every planned manager.
    for (std::size_t i = 0; i < plan.Managers.size(); ++i) {
        screens.Steps.Add(Deferred::Checkers,
                          site.Office.Add<ManagerPresence>({plan.Managers[i].Id, *site.Managers[i]}));
    }
}

} // namespace

void BuildManagers(const Screens& screens) {
    const FrameParts frame = Sheet(screens.Windows, "ManagersWindow",
                                   {.Title = "manager.title",
                                    .Icon = "Icons/Manager",
                                    .Color = Coral,
                                    .Height = WindowHeight,
                                    .Backdrop = Backdrop::Clear});
    Object& totals = Row(frame.Body, "Totals");
    // Profit is built before offline hours, as braced arguments run from left to right, and that
    // sets their order in the row.
    auto& metrics = totals.Add<ManagersMetricsDisplay>(
        {Total(totals, "Profit", "Icons/Profit", "manager.total.profit", "reward.amount"),
         Total(totals, "Offline", "Icons/Moon", "manager.total.offline", "manager.total.hours")});
    Object& list = ScrollList(frame.Body, "List").Content;
    auto& window =
        frame.Root.Add<ManagersWindow>({frame.Setup, metrics, list.Add<ManagersDisplay>({ManagerItemCard, list})});
    screens.Steps.Add(Deferred::Windows, window);

    SideButton(screens.Hud.RightSide, "Managers", "Icons/Manager", "manager.title", window);
    ClearSidesFor(screens.Hud, window);
    WireOffice(screens, window);
}

} // namespace Scenes
