/*
 * Checks the game's content by loading it and comparing what its parts say of each other.
 * CheckContent runs the checks one after another, and the first fault leaves as an exception, so
 * that a normal return means that everything passed. Configurations yield the names of texts and
 * pictures, which are then looked for among the resources, together with those that code names.
 * Many results are dropped, as loading is itself the check. Messages thrown inside Naming leave it
 * to the calls around them to say which file and key are meant.
 */
#include "Scenes/ContentCheck.h"

#include "Engine/Audio/AudioSource.h"
#include "Engine/Drawing/Model.h"
#include "Engine/Storage/Resources.h"
#include "Engine/Text/RichText.h"
#include "Engine/World/Animator.h"
#include "Game/Core/Saving/AesEncryption.h"
#include "Game/Data/Catalogue.h"
#include "Game/Data/ContentChecks.h"
#include "Game/Purchasing/UI/OfferViews.h"
#include "Scenes/Screens/AdScreens.h"
#include "Scenes/Screens/SettingsScreen.h"
#include "Scenes/World/Crowd.h"
#include "Scenes/World/FloorPlan.h"
#include "Scenes/World/Scenery.h"
#include "Scenes/World/Walkways.h"
#include "Services/Payments.h"
#include "Zelt/Common/ListHolder.h"
#include "Zelt/Localization/Format.h"
#include "Zelt/Localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace Scenes {

namespace {

#include "Scenes/CodeNames.inc"

using Engine::Resources;
using World::Naming;

/// A language's table, as the look-up sees it: by keys in lower case.
struct Texts {
    std::string File;
    std::map<std::string, std::string, std::less<>> Values;
};

// Changes only A to Z, whatever the locale, so that the bytes of other letters in UTF-8 stay as
// they are.
std::string LowerCase(std::string key) {
    std::ranges::transform(key, key.begin(), [](char letter) {
        return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter + ('a' - 'A')) : letter;
    });
    return key;
}

std::string Listed(const std::set<int>& placeholders) {
    if (placeholders.empty()) {
        return "none";
    }
    std::vector<std::string> names;
    for (const int placeholder : placeholders) {
        // Doubled braces print as one, so that placeholder 2 is listed as {2}.
        names.push_back(fmt::format("{{{}}}", placeholder));
    }
    return fmt::format("{}", fmt::join(names, ", "));
}

Texts ReadTexts(std::string_view language) {
    using Table = Zelt::Common::ListHolder<ZeltLibrary::LocalizationSpace::NodeLocalization>;
    const std::string path = fmt::format("Localization/{}", language);
    Texts texts{.File = Resources::NameOf(path)};
    // Asked before loading, so that the message can tell what the missing file means for a player.
    if (!Resources::Current().Exists(path)) {
        throw Engine::Error("{}: the file is missing, so a player of {} would read English", texts.File, language);
    }
    for (const auto& entry : Resources::Current().Load<Table>(path).Values) {
        Naming(texts.File, [&] {
            Naming(entry.Key, [&] {
                if (entry.Value.empty()) {
                    throw Engine::Error("the text is empty");
                }
                // The set is dropped here and read again by CheckTexts for the comparison. Inside
                // Naming, anything that this throws is tied to the key.
                Zelt::Localization::PlaceholdersOf(entry.Value);
                Engine::CheckRichText(entry.Value);
            });
            // Keys that differ only in case, such as "Shop" and "shop", meet in one entry here and
            // count as the same key twice. The message gives the second as it is written in the
            // file.
            if (!texts.Values.try_emplace(LowerCase(entry.Key), entry.Value).second) {
                throw Engine::Error("{}: the key is there twice", entry.Key);
            }
        });
    }
    return texts;
}

/// Each language has the lines of English, with the same placeholders, and no others; every key that content or code
/// names is there. The look-up itself stays as lenient as ever.
void CheckTexts(const std::vector<Game::Data::ContentName>& named) {
    const Texts english = ReadTexts("English");
    for (const Game::Data::ContentName& name : named) {
        // The name is looked up as it comes, while the table's keys are in lower case, so a name
        // with a capital from A to Z is never found.
        if (!english.Values.contains(name.Name)) {
            throw Engine::Error("{}: {}: \"{}\" is not a key of {}", name.File, name.Key, name.Name, english.File);
        }
    }
    for (const std::string_view key : TextsInCode) {
        if (!english.Values.contains(key)) {
            throw Engine::Error("{}: {}: the line is missing, and the game shows it", english.File, key);
        }
    }
    std::vector<Texts> others;
    for (const OfferedLanguage& language : OfferedLanguages()) {
        if (language.Language != Engine::SystemLanguage::English) {
            others.push_back(ReadTexts(language.Name));
        }
    }
    // Runs before the search for missing lines, so that a misspelt key is reported as it stands in
    // its own file, and not as a line that the language lacks.
    for (const Texts& texts : others) {
        for (const auto& [key, value] : texts.Values) {
            if (!english.Values.contains(key)) {
                throw Engine::Error("{}: {}: {} has no such line", texts.File, key, english.File);
            }
        }
    }
    for (const auto& [key, value] : english.Values) {
        // In step with `others`: the set at an index belongs to the language at that index. The
        // search below throws when a line is missing, so no index is ever skipped.
        std::vector<std::set<int>> placeholders;
        for (const Texts& texts : others) {
            const auto found = texts.Values.find(key);
            if (found == texts.Values.end()) {
                throw Engine::Error("{}: {}: the line is missing; {} has it", texts.File, key, english.File);
            }
            placeholders.push_back(Zelt::Localization::PlaceholdersOf(found->second));
        }
        // Sets leave out order and repetition, so a translation may swap {0} and {1} or use one
        // twice without differing from English.
        const std::set<int> ours = Zelt::Localization::PlaceholdersOf(value);
        // Where all the others agree, English is the one to mend.
        if (placeholders.size() > 1 && placeholders.front() != ours &&
            std::ranges::count(placeholders, placeholders.front()) == std::ssize(placeholders)) {
            throw Engine::Error("{}: {}: the placeholders are {}, but those of every other language are {}",
                                english.File, key, Listed(ours), Listed(placeholders.front()));
        }
        for (std::size_t i = 0; i < others.size(); ++i) {
            if (placeholders[i] != ours) {
                throw Engine::Error("{}: {}: the placeholders are {}, but those of {} are {}", others[i].File, key,
                                    Listed(placeholders[i]), english.File, Listed(ours));
            }
        }
    }
}

/// A sprite is a model or an SVG picture (Engine/Drawing/Quad.h).
void CheckPicture(const std::string& sprite) {
    // A model is loaded in full, whereas for an SVG picture only the file's presence is checked,
    // not what it holds.
    if (sprite.starts_with("Models/")) {
        Engine::Model::Load(sprite);
    } else if (!Resources::Current().Exists(sprite, ".svg")) {
        throw Engine::Error("{}: the file is missing", Resources::NameOf(sprite, ".svg"));
    }
}

void CheckPictures(const std::vector<Game::Data::ContentName>& named) {
    for (const Game::Data::ContentName& name : named) {
        Naming(name.File, [&] { Naming(name.Key, [&] { CheckPicture(name.Name); }); });
    }
    // These come from code, so there is no content file or key to name around them.
    for (const std::string_view icon : IconsInCode) {
        CheckPicture(std::string(icon));
    }
}

// An empty name means that the plan gives no model here, and passes.
void CheckModel(std::string_view key, const std::string& model) {
    if (!model.empty()) {
        Naming(key, [&] { Engine::Model::Load(model); });
    }
}

void CheckFigure(std::string_view key, const std::string& model) {
    if (!model.empty()) {
        // World:: is needed. Without it the call would fit this very function, as a string
        // converts to a string_view and the literal to a string, and it would call itself without
        // end.
        Naming(key, [&] { World::CheckFigure(model, "Animations/Staff"); });
    }
}

/// Every item at its fullest look, each piece of it, and the fixtures; the item that takes the room over its share is
/// the one named.
void CheckRoomBudget(const World::RoomPlan& room) {
    using Engine::Model;
    // Fixtures alone are not compared with the limit here; the improvement is added in every room,
    // and its check covers them too.
    std::size_t triangles = room.Fixtures.empty() ? 0 : Model::Load(room.Fixtures).Triangles;
    const auto add = [&](const World::ItemPlan& item, const std::string& key) {
        std::size_t most = 0;
        // Looks count from 1, and the largest need not be the last, so all are loaded. Looks of
        // 300, 500 and 400 triangles with 4 pieces add 500 * 4 = 2000.
        for (int look = 1; look <= item.LookCount(); ++look) {
            most = std::max(most, Model::Load(item.LookModel(look)).Triangles);
        }
        triangles += most * item.Pieces.size();
        // Compared after every item, so the total is only that of the items so far, hence "or
        // more" in the message. A room that exactly reaches the limit passes. The order of the
        // calls below decides which item is named.
        if (triangles > Model::MostTriangles) {
            throw Engine::Error(
                "{}.Model: at its fullest the room would have {} triangles or more, but one may have {} "
                "at most (Models/README.md, Budget)",
                key, triangles, Model::MostTriangles);
        }
    };
    add(room.Improvement, "Improvement");
    for (std::size_t i = 0; i < room.ServicePlaces.size(); ++i) {
        add(room.ServicePlaces[i], fmt::format("ServicePlaces[{}]", i));
    }
    for (std::size_t i = 0; i < room.Contents.size(); ++i) {
        add(room.Contents[i], fmt::format("Contents[{}]", i));
    }
}

/// What the scenery and the items' looks need is read by Obstacles; these are the other models of the plan.
void CheckModelsAndColors(const World::FloorPlan& plan) {
    static constexpr std::string_view Slots[] = {"Floor", "Tile", "Trim", "Wall"};
    const World::SitePlan& site = plan.Site;
    Naming(Resources::NameOf("Building/Site"), [&] {
        for (std::size_t i = 0; i < site.BuildingSites.size(); ++i) {
            CheckModel(fmt::format("BuildingSites[{}]", i), site.BuildingSites[i]);
        }
        CheckModel("Yard.Model", site.Yard.Model);
        for (std::size_t i = 0; i < site.Yard.Bays.size(); ++i) {
            CheckModel(fmt::format("Yard.Bays[{}].Model", i), site.Yard.Bays[i].Model);
        }
        CheckModel("Office.Model", site.Office.Model);
        for (std::size_t i = 0; i < site.Office.Managers.size(); ++i) {
            CheckFigure(fmt::format("Office.Managers[{}].Model", i), site.Office.Managers[i].Model);
        }
    });
    for (const World::RoomPlan& room : plan.Rooms) {
        Naming(room.File, [&] {
            CheckModel("Emblem", room.Emblem);
            CheckFigure("StaffModel", room.StaffModel);
            CheckFigure("AdministratorModel", room.AdministratorModel);
            CheckRoomBudget(room);
            for (const auto& [slot, color] : room.Colors) {
                const std::string key = fmt::format("Colors.{}", slot);
                // An unknown slot is refused before its colour is resolved, so that a misspelt key
                // is reported as such even if its colour is wrong too.
                if (std::ranges::find(Slots, slot) == std::end(Slots)) {
                    throw Engine::Error("{}: unknown key; the keys here are {}", key, fmt::join(Slots, ", "));
                }
                Naming(key, [&] { Engine::ResolveColor(color); });
            }
        });
    }
}

// Loading comes first, as the checks that follow all work on the finished plan. The crowd's plan
// is loaded apart from it, and only to see that it loads.
void CheckFloorPlan() {
    const World::FloorPlan plan = World::FloorPlan::Load();
    plan.CheckAgainstConfigurations();
    plan.CheckEveryRoomCanBeReached();
    World::CheckSpotsAreClear(plan);
    CheckModelsAndColors(plan);
    World::LoadCrowdPlan();
}

// Asks for the price of each gem pack, each manager and the removal of ads, with products made by
// the same functions of the purchasing interface. The prices themselves are not used.
void CheckPrices() {
    using namespace Game::Purchasing::UI;
    const auto& payments = Services::LocalPayments::Current();
    for (const auto& pack : Game::Data::Catalogue::GemPacks().Offers) {
        payments.PriceOf(GemPackProduct(pack));
    }
    for (const auto* manager : Game::Data::Catalogue::Managers()) {
        payments.PriceOf(ManagerProduct(*manager));
    }
    payments.PriceOf(AdRemoval());
}

void CheckAnimationsAndScores() {
    auto& resources = Resources::Current();
    // Each controller is loaded as a list of clips, the type that decides how the file is read.
    for (const std::string_view controller : {"Animations/Staff", "Animations/Visitor"}) {
        resources.Load<std::vector<Engine::AnimationClip>>(controller);
    }
    for (const std::string_view score : {"Audio/Music", "Audio/Click"}) {
        Engine::AudioClip::Load(score);
    }
}

void CheckSettings() {
    auto& resources = Resources::Current();
    Game::Core::Saving::AesEncryption::Encrypt("");
    // The type given to each setting is part of the check, so it must change together with the
    // code that reads the setting.
    resources.Setting<AdSettings>("Ads");
    resources.Setting<std::string>("CloudFolder");
    resources.Setting<std::string>("StorePage");
}

} // namespace

// Throws at the first fault, so one run reports one fault, and the checks after it have not run.
void CheckContent() {
    CheckSettings();
    // Every model, also one that nothing names yet, as an author expects who has just made one.
    for (const std::string& model : Engine::Model::List()) {
        Engine::Model::Load(model);
    }
    Game::Data::CheckContent();
    // Collected only after the configurations have passed their own check, since the names are
    // taken from them.
    const Game::Data::NamedInConfigurations named = Game::Data::NamesInConfigurations();
    CheckTexts(named.Texts);
    CheckPictures(named.Pictures);
    CheckPrices();
    CheckAnimationsAndScores();
    CheckFloorPlan();
}

} // namespace Scenes
