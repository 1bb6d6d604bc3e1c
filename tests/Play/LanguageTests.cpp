/*
 * Checks, for each of six device languages, that the game's texts are complete, distinct and fit
 * on the screen. Two tests read only the localization table, holding it against the English one or
 * against the catalogue. The other two play: each screen they bring up is read by Look or
 * ExpectReadable, and Look also stores the paths of the open windows in Seen. FitsEveryWindow ends
 * by asking which windows never got into that set.
 */
#include "Engine/Interface/Text.h"
#include "Engine/Storage/Resources.h"
#include "Engine/Text/Font.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Data/Catalogue.h"
#include "Game/UI/Windows/Room/RoomWindow.h"
#include "Game/UI/Windows/RoomOpeningWindow.h"
#include "Support/PlayTest.h"
#include "Support/Screens.h"
#include "Zelt/Common/ListHolder.h"
#include "Zelt/Localization/Localization.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using Engine::SystemLanguage;
using Game::Core::World::WorldState;
using Zelt::UI::Windows::Window;
using ZeltLibrary::LocalizationSpace::NodeLocalization;
using Names = std::vector<std::string>;

constexpr int Jeweller = 11;

// In("Room", "Tabs/Administrator") gives "Windows/RoomWindow/Panel/Body/Tabs/Administrator", so
// callers leave out the "Window" ending.
std::string In(const std::string& window, const std::string& path) {
    return "Windows/" + window + "Window/Panel/Body/" + path;
}

const std::vector<NodeLocalization>& TableOf(SystemLanguage language) {
    const std::string path = "Localization/" + std::string(Engine::LanguageName(language));
    return Engine::Resources::Current().Load<Zelt::Common::ListHolder<NodeLocalization>>(path).Values;
}

/// An entry's key, followed by its placeholders and tags in an order that does not depend on the grammar.
std::string Outline(const NodeLocalization& entry) {
    const std::string& text = entry.Value;
    std::multiset<std::string> marks;
    // Each search starts one character after the last opening sign, and a mark ends at the nearest
    // closing sign of either kind. "<b>{0}</b>" gives the three marks "</b>", "<b>" and "{0}".
    for (auto at = text.find_first_of("{<"); at != std::string::npos; at = text.find_first_of("{<", at + 1)) {
        marks.insert(text.substr(at, text.find_first_of("}>", at) + 1 - at));
    }
    // The multiset sorts the marks but keeps repeats, so a translation that drops one of two equal
    // placeholders still differs. The key in front makes rows that have changed places differ as
    // well.
    return entry.Key + testing::PrintToString(marks);
}

class Language : public testing::WithParamInterface<SystemLanguage>, public Support::PlayTest {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already be
    // used here.
    Language() : PlayTest({.DeviceLanguage = GetParam()}) {}

    void ExpectReadable() {
        EXPECT_EQ(Support::UnfitTexts(), Names());
        const auto& table = TableOf(GetParam());
        for (const Engine::Text* text : Engine::Text::AllShown()) {
            // A shown text that equals a key of the table was never translated, so the count has
            // to be zero.
            EXPECT_EQ(std::ranges::count(table, text->Value(), &NodeLocalization::Key), 0) << text->Value();
        }
    }

    /// Lets what has just been opened come to rest, and reads it.
    void Look() {
        Wait(0.7);
        ExpectReadable();
        // All windows of the activity are recorded, not just the last one opened, so one that came
        // up by itself counts as seen too.
        for (const Window* window : Zelt::UI::Windows::WindowActivity::Instance().Windows()) {
            Seen.insert(window->Owner().Path());
        }
    }

    void CloseWindows() {
        for (Window* window : Zelt::UI::Windows::WindowActivity::Instance().Windows()) {
            window->Close();
        }
        // Gives the windows time to go, so that the caller's next tap does not meet one that is
        // still closing.
        Wait(0.7);
    }

    // Looks only below "Windows". "Overlay/LoadingAds" is outside it and so can never be reported
    // here, though its texts are read like the others.
    Names UnseenWindows() const {
        Names unseen;
        for (const Window* window : Find("Windows").FindAll<Window>()) {
            if (!Seen.contains(window->Owner().Path())) {
                unseen.push_back(window->Owner().Path());
            }
        }
        return unseen;
    }

    std::set<std::string> Seen;
};

TEST_P(Language, HasEveryEnglishEntryInLettersOfTheFont) {
    const auto& english = TableOf(SystemLanguage::English);
    const auto& table = TableOf(GetParam());
    // Stops at the shorter table so that neither index runs over its end. The size check after the
    // loop reports a missing or surplus entry.
    for (std::size_t i = 0; i < std::min(table.size(), english.size()); ++i) {
        // Entries are paired by position, so one missing row would make all the later pairs
        // differ. The assertion therefore stops at the first mismatch.
        ASSERT_EQ(Outline(table[i]), Outline(english[i]));
        std::vector<Engine::Letter> letters;
        Engine::ParseRichText(table[i].Value, letters);
        const auto isKnown = [](const auto& letter) { return Engine::Font::Current().Has(letter.Character); };
        // all_of is true for an empty range, so an empty translation has to be ruled out
        // separately.
        EXPECT_TRUE(!letters.empty() && std::ranges::all_of(letters, isKnown)) << table[i].Key;
    }
    EXPECT_EQ(table.size(), english.size());
}

TEST_P(Language, GivesEveryItemALineOfItsOwn) {
    std::map<std::string, std::string> values;
    for (const auto& entry : TableOf(GetParam())) {
        values[entry.Key] = entry.Value;
    }
    std::map<std::string, std::string> owners;
    for (const auto& room : Game::Data::Catalogue::Rooms()) {
        for (const auto* item : room.Items()) {
            const std::string owner = room.Name + " " + item->Name;
            // emplace leaves the first owner in place, which lets the message name both items. A
            // description missing from the table reads as an empty string, so two such items count
            // as saying the same.
            const auto [first, isNew] = owners.emplace(values[item->Description], owner);
            EXPECT_TRUE(isNew) << owner << " says what " << first->second << " says: " << first->first;
        }
    }
}

TEST_P(Language, FitsEveryWindow) {
    // So that all is still on offer, and the dearest chest is out of reach.
    auto record = Drive::LateGame();
    auto& building = record.World.Building;
    building.Visitors.Content.pop_back();
    // The walk opens the first kind's card and taps its star, which is there only while a star is
    // left to buy.
    building.Visitors.Content.front().TrustLevel.Level = 1;
    building.Visitors.Content.front().LoyaltyLevel = 1;
    building.DeliveryCars.PremiumGroup.Content.clear();
    std::erase_if(building.Rooms.Content, [](const auto& room) { return room.Id == Jeweller; });
    record.Purchases.Managers.Managers.resize(1);
    record.World.Currency.Gems = 200;
    ReadyFrom(record);
    ASSERT_EQ(Zelt::Localization::Localization::Instance().Language(), GetParam());

    const std::string store = "Hud/BottomBar/Store";
    const std::string shelves = In("Store", "List/Content/");
    const std::string visitors = "Hud/BottomBar/Visitors";
    // Each walk starts with all windows closed. Its first path is tapped in the mall or the HUD,
    // and the later ones in what the tap before has opened: the visitors button, then the card of
    // kind 1, then its star.
    const Names walks[]{
        {"Hud/TopBar/Settings", In("Settings", "Buttons/Language")},
        {"Mall/Cafe/Ground", In("Room", "Tabs/Administrator")},
        {"Mall/Jeweller/Ground"},
        {"Hud/BottomBar/Missions"},
        {"Hud/BottomBar/Rooms", In("RoomList", "List/Content/Room2/Row/Link")},
        {visitors, In("Visitors", "List/Content/Open/Kind1/Card"), In("Visitor", "Trust/Row/Star")},
        {visitors, In("Visitors", "List/Content/Open/Kind2/Card")},
        {store, shelves + "Chests/Paid/Chest1/Picture"},
        {store, shelves + "Chests/Paid/Chest2/Buy"},
        {store, shelves + "Chests/Paid/Chest3/Buy"},
        {store, shelves + "Special/NoAds/Buy"},
        {"Hud/Sides/Right/Cars"},
        {"Hud/Sides/Right/Managers"},
        {"Hud/Sides/Right/NoAds"},
        {"Hud/Sides/Left/DoubleProfit", In("TemporaryMoneyBonus", "Ad/Watch")},
    };
    for (const Names& walk : walks) {
        for (const std::string& path : walk) {
            SCOPED_TRACE(path);
            Tap(path);
            Look();
        }
        CloseWindows();
    }

    Away(3600);
    Look();
    CloseWindows();
    // These are opened through their Window component instead of by a tap, then read and closed
    // like the rest.
    for (const char* path : {"Windows/MoneyBonusWindow", "Windows/ServiceTimeBonusWindow", "Windows/RateGameWindow",
                             "Overlay/LoadingAds"}) {
        Find(path).Find<Window>()->Open();
        Look();
        CloseWindows();
    }
    // The panel appears in its own time, and its texts can be read only once it is active.
    EXPECT_TRUE(WaitUntil([] { return Find("Hud/Sides/Left/Subsidy/Track/Panel").IsActiveInHierarchy(); }));
    Look();
    // A window added below "Windows" that no step above opens fails here, with its path in the
    // message.
    EXPECT_EQ(UnseenWindows(), Names());
}

TEST_P(Language, FitsEveryRoomItemAndMission) {
    ReadyWithoutTutorial();
    auto& opening = *Find("Windows/RoomOpeningWindow").Find<Game::UI::Windows::RoomOpening::RoomOpeningWindow>();
    auto& upgrades = *Find("Windows/RoomWindow").Find<Game::UI::Windows::Room::RoomWindow>();
    for (auto& room : WorldState::Instance().Building.Rooms) {
        opening.Open(room);
        Look();
        CloseWindows();
        upgrades.Open(room);
        for (const auto* item : room.Items()) {
            // The window stays open while the selection changes, and one frame passes before the
            // new item's texts are read.
            upgrades.SelectContent(*item);
            Frame();
            ExpectReadable();
        }
        CloseWindows();
    }

    Tap("Hud/BottomBar/Missions");
    Look();
    // The mission in the first group's slot is swapped for each one in the catalogue, so the open
    // window shows all their texts without any being played. No frame passes in between, so the
    // window has to follow Set at once.
    auto& shown = WorldState::Instance().Missions.GetItem(1)->Mission;
    for (const auto& group : Game::Data::Catalogue::MissionGroups()) {
        for (const auto* mission : group) {
            shown.Set(*mission);
            ExpectReadable();
        }
    }
}

// The language's name becomes part of the test's name, where GoogleTest allows only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Each, Language,
                         testing::Values(SystemLanguage::English, SystemLanguage::German, SystemLanguage::Indonesian,
                                         SystemLanguage::Portuguese, SystemLanguage::Russian, SystemLanguage::Spanish),
                         [](const auto& test) { return std::string(Engine::LanguageName(test.param)); });

} // namespace
