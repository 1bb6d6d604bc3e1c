/*
 * Takes required keys out of content files one by one, and changes names and numbers in them, to
 * see that the game's own readers fail with the file and the key in the message. Files pairs a
 * file with its reader and with the keys that may be missing. CollectRemovals walks the parsed
 * file and prepares the shortened texts; the test writes them over a copy of the content, and
 * FailureOf loads each in a new run. A changed file must get its original text back before another
 * is tried.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Drawing/Model.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Resources.h"
#include "Engine/World/Animator.h"
#include "Game/Core/Saving/AesEncryption.h"
#include "Game/Data/Catalogue.h"
#include "Scenes/Screens/AdScreens.h"
#include "Scenes/World/Crowd.h"
#include "Scenes/World/FloorPlan.h"
#include "Scenes/World/Walkways.h"
#include "Support/TestRun.h"
#include "Zelt/Common/ListHolder.h"
#include "Zelt/Localization/Localization.h"
#include "Zelt/Notification/Notification.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>

namespace {

namespace Catalogue = Game::Data::Catalogue;
using Json = nlohmann::ordered_json;

/// One file of a content folder, and how the game reads it.
struct ContentFile {
    std::string_view File;
    /// The keys that the folder's README names as optional: a name alone, or a path such as "A.B" for that key only.
    std::vector<std::string_view> Optional;
    /// Keys whose values are maps of names of one's own choice, such as colour slots.
    std::vector<std::string_view> Free;
    // A function, since the reading has to happen anew in each run that FailureOf starts, from
    // that run's resources. It reports a bad file by throwing Engine::Error; what it loads is
    // dropped.
    std::function<void()> Load;
};

// A key that can be left out but is not listed as optional makes the test report "it loads". The
// other way round nothing is reported: a required key listed as optional is merely not tried.
const ContentFile Files[] = {
    {"Animations/Staff.json",
     {"When", "Part", "Rest", "Swing", "Bob", "PerSecond", "Phase"},
     {},
     [] { Engine::Resources::Current().Load<std::vector<Engine::AnimationClip>>("Animations/Staff"); }},
    {"Audio/Music.json", {"Swing", "Reverb", "Pan"}, {}, [] { Engine::AudioClip::Load("Audio/Music"); }},
    {"Building/Site.json", {"IsPremium"}, {}, [] { Scenes::World::FloorPlan::Load(); }},
    {"Building/Rooms/05-Grocer.json",
     {"IsCorridor", "OpensWith", "IsWaiting", "Walls", "Fixtures", "Emblem", "Administrator", "LookLevels", "Seats",
      "Stands", "Appeal", "IsAdditional", "VendingMachineIds", "RubbishBinIds"},
     {"Colors"},
     [] { Scenes::World::FloorPlan::Load(); }},
    {"Building/Visitors.json", {}, {"Complexions"}, [] { Scenes::World::LoadCrowdPlan(); }},
    {"Data/Rooms/03-Grocer.json",
     {"ServicePlaces", "Energy", "IncreaseEnergy", "Levels", "Time"},
     {},
     [] { Catalogue::Rooms(); }},
    {"Data/Missions/1/05.json", {"TotalContentIds", "ContentRequiredCount"}, {}, [] { Catalogue::MissionGroups(); }},
    {"Data/DeliveryCars/1-Trike.json", {}, {}, [] { Catalogue::DeliveryCars(); }},
    {"Data/VendingMachineConfig.json", {}, {}, [] { Catalogue::VendingMachines(); }},
    {"Data/RubishBinConfig.json", {}, {}, [] { Catalogue::RubbishBins(); }},
    {"Game/Visitors/01-Neighbour.json",
     {"HasZeroLevel", "LoyaltyLevel.LevelUpgradableData.MaximumLevel"},
     {},
     [] { Catalogue::Visitors(); }},
    {"Localization/English.json",
     {},
     {},
     [] { Support::TestRun::Root().AddChild("Texts").Add<Zelt::Localization::Localization>(); }},
    // A shape's kind is not a key that can be left out; DrawingTests tells a shape without one.
    {"Models/Props/Bin1.json",
     {"Colors",   "Footprint", "At",       "Center", "Turn",  "Scale", "Repeat", "Step",  "Around", "Mirror", "Vary",
      "Glow",     "Part",      "Obstacle", "Bevel",  "Top",   "Sides", "Axis",   "Depth", "Color",  "Box",    "Wedge",
      "Cylinder", "Cone",      "Sphere",   "Dome",   "Lathe", "Prism", "Quad",   "Disc",  "Model",  "Group"},
     {"Colors"},
     [] { Engine::Model::Load("Props/Bin1"); }},
    {"Purchasing/Chests/ChestOfferSetConfig.json", {}, {}, [] { Catalogue::Chests(); }},
    {"Purchasing/Gems/SingleOfferSetConfig.json",
     {"Description", "Price", "ParamValue", "ParamString"},
     {},
     [] { Catalogue::GemPacks(); }},
    {"Purchasing/Managers/1-Coach.json", {}, {}, [] { Catalogue::Managers(); }},
    {"Services/Reminders.json",
     {"Days", "Hours", "Minutes"},
     {},
     [] {
         Engine::Resources::Current().Load<Zelt::Common::ListHolder<Zelt::Notification::NotificationData>>(
             "Services/Reminders");
     }},
    {"settings.json",
     {},
     {},
     [] {
         // The file is read piece by piece, so each piece is asked for here. A required key that
         // none of these calls misses makes the test fail with "it loads".
         auto& resources = Engine::Resources::Current();
         Game::Core::Saving::AesEncryption::Encrypt("");
         resources.Setting<Scenes::AdSettings>("Ads");
         resources.Setting<std::string>("CloudFolder");
         resources.Setting<std::string>("StorePage");
     }},
};

const ContentFile& Named(std::string_view name) {
    // The name must be one in Files, as the search result is used as it is. The reference stays
    // good because the table lives as long as the program.
    return *std::ranges::find(Files, name, &ContentFile::File);
}

/// A key of a file, named as the reader names it, and the file without it.
struct Removal {
    std::string Parent;
    std::string Key;
    // The whole file again, so one removal can be written over another without undoing the first.
    std::string Text;
};

bool IsOptional(const ContentFile& file, std::string_view key, std::string_view pattern) {
    return std::ranges::any_of(file.Optional, [&](std::string_view optional) {
        // A name without a dot is compared with the key wherever it stands, one with a dot with
        // the path from the top. So "LoyaltyLevel.LevelUpgradableData.MaximumLevel" excuses that
        // one place, and a MaximumLevel elsewhere is still required.
        return optional == (optional.find('.') == std::string_view::npos ? key : pattern);
    });
}

/// Each key that may not be left out, once for each place in the tree: of a list, its first item that has the key.
void CollectRemovals(const ContentFile& file, const Json& root, const Json& node, const Json::json_pointer& at,
                     const std::string& path, std::set<std::string>& seen, std::vector<Removal>& removals) {
    if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) {
            // Later items are walked too, since one may have a key that the earlier ones lack. The
            // shared set keeps repeated keys from being tried again.
            CollectRemovals(file, root, node[i], at / i, fmt::format("{}[{}]", path, i), seen, removals);
        }
        return;
    }
    if (!node.is_object()) {
        return;
    }
    for (const auto& [key, value] : node.items()) {
        const std::string keyPath = path.empty() ? key : fmt::format("{}.{}", path, key);
        // Indexes are blanked, so ServicePlaces[0].Id and ServicePlaces[1].Id both become
        // ServicePlaces[].Id and count as one place.
        const std::string pattern = std::regex_replace(keyPath, std::regex(R"(\[\d+\])"), "[]");
        // The insertion tells whether the pattern is new. Optional keys are sorted out before it
        // and do not enter the set.
        if (!IsOptional(file, key, pattern) && seen.insert(pattern).second) {
            // A copy, because the loop is still going through the original tree.
            Json without = root;
            without[at].erase(key);
            removals.push_back({path, key, without.dump(2)});
        }
        // Names of one's own choice are not walked into, as a reader cannot miss them. What lies
        // below an optional key is walked, since an entry that is there may have required keys of
        // its own.
        if (std::ranges::find(file.Free, key) == file.Free.end()) {
            CollectRemovals(file, root, value, at / key, keyPath, seen, removals);
        }
    }
}

/// Nothing if the content loads.
std::optional<std::string> FailureOf(const std::string& content, const ContentFile& file) {
    const Support::TestRun run({.ContentFolder = content});
    try {
        file.Load();
    } catch (const Engine::Error& error) {
        return error.what();
    }
    return std::nullopt;
}

class ContentKeys : public testing::Test {
protected:
    // The content is copied once per test, not per change, which is why the original text is
    // written back after the changes.
    ContentKeys() {
        const Support::TestRun game;
        std::filesystem::copy(Engine::Resources::Current().FileOf("", ""), Content.Path(),
                              std::filesystem::copy_options::recursive);
    }

    std::string Read(std::string_view file) const { return Engine::ReadFile(Content / file).value(); }

    /// How loading fails once the first `from` of the file reads `to`.
    std::string FailureWith(const ContentFile& file, std::string_view from, std::string_view to) const {
        const std::string original = Read(file.File);
        std::string text = original;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        Content.Write(file.File, text.replace(at, from.size(), to));
        const std::string failure = FailureOf(Content.Path(), file).value_or("it loads");
        // Put back before the caller compares the message, so an unexpected failure does not spoil
        // the next case.
        Content.Write(file.File, original);
        return failure;
    }

    Support::TemporaryFolder Content;
};

TEST_F(ContentKeys, EachRequiredKeyLeftOutIsNamedWithItsFile) {
    for (const ContentFile& file : Files) {
        SCOPED_TRACE(file.File);
        const std::string original = Read(file.File);
        // Stops the test if the untouched file fails; otherwise that error could pass for the
        // answer to a removal.
        ASSERT_EQ(FailureOf(Content.Path(), file), std::nullopt);

        const Json root = Json::parse(original);
        std::set<std::string> seen;
        std::vector<Removal> removals;
        CollectRemovals(file, root, root, Json::json_pointer(), "", seen, removals);
        // Without this the loop could run zero times and the test would pass having tried nothing.
        EXPECT_FALSE(removals.empty());
        for (const Removal& removal : removals) {
            Content.Write(file.File, removal.Text);
            const std::string failure = FailureOf(Content.Path(), file).value_or("it loads");
            // The reader names the key's whole path; a record's own rule puts its name after the record's.
            const std::string keyPath = removal.Parent.empty() ? removal.Key : removal.Parent + "." + removal.Key;
            // For Id in ServicePlaces[0] this takes "ServicePlaces[0].Id: " or "ServicePlaces[0]:
            // Id: ". The colon and space keep a longer key with the same beginning from matching.
            const bool namesKey = failure.find(keyPath + ": ") != std::string::npos ||
                                  failure.find(removal.Parent + ": " + removal.Key + ": ") != std::string::npos;
            EXPECT_TRUE(failure.starts_with(fmt::format("{}: ", file.File)) && namesKey)
                << "without " << keyPath << ": " << failure;
        }
        // Other entries may read this file too: FloorPlan::Load serves both Building/Site.json and
        // a room's file, and a key missing from one would spoil the other's turn.
        Content.Write(file.File, original);
    }
}

TEST_F(ContentKeys, AMisspeltOrUnknownKeyIsNamedWithItsFile) {
    const struct {
        const ContentFile& File;
        const char *From, *To, *Failure;
    } cases[] = {
        {Named("Data/Rooms/03-Grocer.json"), R"("OpenPrice")", R"("OpenPirce")",
         "Data/Rooms/03-Grocer.json: OpenPirce: unknown key"},
        {Named("Building/Rooms/05-Grocer.json"), R"("Exit")", R"("Colour": "Red", "Exit")",
         "Building/Rooms/05-Grocer.json: ServicePlaces[0].Colour: unknown key"},
        {Named("Animations/Staff.json"), R"("PerSecond")", R"("PerSec")",
         "Animations/Staff.json: [0].Tracks[0].PerSec: unknown key"},
    };
    for (const auto& change : cases) {
        // The misspelt OpenPirce leaves OpenPrice missing as well, and the unknown key is the one
        // that has to be reported.
        const std::string failure = FailureWith(change.File, change.From, change.To);
        EXPECT_TRUE(failure.starts_with(change.Failure)) << failure;
    }
}

TEST_F(ContentKeys, AMistakeFoundWhileTheMallIsBuiltIsNamedWithItsFile) {
    // Here the mistake shows when the room's numbers are compared with Data/Rooms/, so the loading
    // is followed by the check against the configurations.
    const ContentFile plan{.File = "Building/Rooms/05-Grocer.json",
                           .Load = [] { Scenes::World::FloorPlan::Load().CheckAgainstConfigurations(); }};
    // The same file taken another way: the missing model comes to light when the obstacles are
    // worked out.
    const ContentFile looks{.File = plan.File,
                            .Load = [] { Scenes::World::Obstacles(Scenes::World::FloorPlan::Load()); }};
    const ContentFile site{.File = "Building/Site.json", .Load = plan.Load};
    const ContentFile crowd{.File = "Building/Visitors.json", .Load = [] { Scenes::World::LoadCrowdPlan(); }};
    const struct {
        const ContentFile& File;
        // The first match of From is changed. "Id": 3 by itself hits the room's own number, so the
        // till's case goes on over the line break to the name, to hit the third service place
        // instead.
        const char *From, *To, *Failure;
    } cases[] = {
        {plan, R"("Id": 3,)", R"("Id": 30,)", "Building/Rooms/05-Grocer.json: Id: Data/Rooms/ has no room 30"},
        {plan, "\"Id\": 3,\n      \"Name\": \"Till3\"", "\"Id\": 4,\n      \"Name\": \"Till3\"",
         "Building/Rooms/05-Grocer.json: ServicePlaces[2].Id: room 3 in Data/Rooms/ has no service place 4"},
        {plan, R"("Id": 5,)", R"("Id": 6,)", "Building/Rooms/05-Grocer.json: Contents[4].Id: room 3"},
        {plan, ",\n  \"Administrator\": [1, 8.1, 90]", "",
         "Building/Rooms/05-Grocer.json: Administrator: room 3 in Data/Rooms/ has an administrator"},
        {looks, "Models/Grocer/Fruit", "Models/Grocer/Frut",
         "Building/Rooms/05-Grocer.json: Contents[0].Model: Models/Grocer/Frut1.json: the file is missing"},
        {site, R"("CarId": 1)", R"("CarId": 11)", "Building/Site.json: Yard.Bays[0].CarId: Data/DeliveryCars/ has no"},
        {site, R"("IsPremium": true)", R"("IsPremium": false)", "Building/Site.json: Yard.Bays[4].IsPremium"},
        {crowd, R"({"Id": 3,)", R"({"Id": 12,)", "Building/Visitors.json: Kinds[2].Id: Game/Visitors/ has no kind 12"},
        {crowd, "Visitors/Neighbour", "Visitors/Neighbor",
         "Building/Visitors.json: Kinds[0].Model: Models/People/Visitors/Neighbor.json: the file is missing"},
    };
    for (const auto& change : cases) {
        const std::string failure = FailureWith(change.File, change.From, change.To);
        EXPECT_TRUE(failure.starts_with(change.Failure)) << failure;
    }
    // Shows that the changes were undone, and that the failures came from them and not from the
    // content.
    EXPECT_EQ(FailureOf(Content.Path(), plan), std::nullopt);
}

} // namespace
