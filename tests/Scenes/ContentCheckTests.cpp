#include "Engine/Storage/Files.h"
#include "Engine/Storage/Resources.h"
#include "Scenes/ContentCheck.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

/// Nothing if the content passes.
std::optional<std::string> FailureOf(const std::string& content) {
    const Support::TestRun run({.ContentFolder = content});
    try {
        Scenes::CheckContent();
    } catch (const Engine::Error& error) {
        return error.what();
    }
    return std::nullopt;
}

/// One mistake in a copy of the game's content: the first `From` in the file becomes `To`, or the file or folder goes
/// if both are empty.
struct Mistake {
    std::string_view File;
    std::string_view From;
    std::string_view To;
    /// How the line starts.
    std::string_view Failure;
};

const Mistake Mistakes[] = {
    // Files that content names.
    {"Data/Rooms/03-Grocer.json", R"("Icon": "Models/Grocer/Picture")", R"("Icon": "Models/Grocer/Pictre")",
     "Data/Rooms/03-Grocer.json: Icon: Models/Grocer/Pictre.json: the file is missing"},
    {"Purchasing/Gems/SingleOfferSetConfig.json", "Icons/GemsPouch", "Icons/GemsPuch",
     "Purchasing/Gems/SingleOfferSetConfig.json: Offers[1].Icon: Icons/GemsPuch.svg: the file is missing"},
    {"Icons/Coin.svg", "", "", "Icons/Coin.svg: the file is missing"},
    {"Building/Rooms/05-Grocer.json", R"("Trim": "Green")", R"("Trim": "Gren")",
     "Building/Rooms/05-Grocer.json: Colors.Trim: \"Gren\" is neither a colour"},
    {"Building/Rooms/05-Grocer.json", R"("Trim": "Green")", R"("Trin": "Green")",
     "Building/Rooms/05-Grocer.json: Colors.Trin: unknown key; the keys here are Floor, Tile, Trim, Wall"},
    {"Building/Visitors.json", R"("Hair": "Ginger")", R"("Hair": "Gingr")",
     "Building/Visitors.json: Complexions[0].Hair: \"Gingr\" is neither a colour"},
    {"Building/Rooms/03-Cafe.json", "Models/Cafe/Emblem", "Models/Cafe/Emblen",
     "Building/Rooms/03-Cafe.json: Emblem: Models/Cafe/Emblen.json: the file is missing"},
    {"Animations/Visitor.json", "", "", "Animations/Visitor.json: the file is missing"},
    {"Services/Prices.json", R"("gems_3": "$9.99", )", "", "Services/Prices.json: gems_3: the product has no price"},
    // Texts.
    {"Localization/German.json", "", "", "Localization/German.json: the file is missing"},
    {"Localization/Spanish.json", "{\"Key\": \"hud.store\", \"Value\": \"Tienda\"},\n", "",
     "Localization/Spanish.json: hud.store: the line is missing; Localization/English.json has it"},
    {"Localization/English.json", "{\"Key\": \"hud.store\", \"Value\": \"Store\"},\n", "",
     "Localization/English.json: hud.store: the line is missing, and the game shows it"},
    {"Localization/German.json", "Stufe {0}/{1}", "Stufe {0/{1}",
     "Localization/German.json: upgrade.level: the brace at \"{0/{1}\" is not a placeholder"},
    {"Localization/Russian.json", "Ур. {0}/{1}", "Ур. {0}/{3}",
     "Localization/Russian.json: upgrade.level: the placeholders are {0}, {3}, but those of "
     "Localization/English.json are {0}, {1}"},
    {"Localization/English.json", "Level {0}/{1}", "Level {0}/{3}",
     "Localization/English.json: upgrade.level: the placeholders are {0}, {3}, but those of every other language are "
     "{0}, {1}"},
    {"Localization/Spanish.json", R"({"Key": "hud.store")", R"({"Key": "hud.shop")",
     "Localization/Spanish.json: hud.shop: Localization/English.json has no such line"},
    {"Data/Rooms/03-Grocer.json", R"("Name": "room.grocer")", R"("Name": "room.grocr")",
     "Data/Rooms/03-Grocer.json: Name: \"room.grocr\" is not a key of Localization/English.json"},
    {"Data/Missions/1/01.json", "mission.open_room", "mission.open_rom",
     "Data/Missions/1/01.json: Description: \"mission.open_rom\" is not a key"},
    {"Services/Reminders.json", "\"reminder.tills\"", "\"reminder.till\"",
     "Services/Reminders.json: Values[0].KeyLocTitle: \"reminder.till\" is not a key"},
    // The shape of the files.
    {"Data/Missions/2", "", "", "Data/Missions/3/: the groups are numbered from 1 without gaps"},
    {"Data/Rooms/03-Grocer.json", R"("OpenPrice": 2500,)", R"("OpenPrice": 2500, "OpenPrice": 250,)",
     "Data/Rooms/03-Grocer.json: OpenPrice: the key is written twice"},
    {"Data/Rooms/03-Grocer.json", R"("LevelTargetRoom": 3},)", R"("LevelTargetRoom": 3, "Number": 1},)",
     "Data/Rooms/03-Grocer.json: Improvement.UpgradeLevelData.Levels[0].Number: the key is written twice"},
    {"Building/Rooms/05-Grocer.json", R"("Doors": [{"Side": "East", "From": 5, "To": 8}])", R"("Doors": [])",
     "Building/Rooms/05-Grocer.json: Doors: visitors cannot reach the room from the street"},
    // Messages.
    {"Building/Rooms/05-Grocer.json", R"("Kind": "Shop")", R"("Kind": "Shopp")",
     "Building/Rooms/05-Grocer.json: Kind: \"Shopp\" is not one of the known names, which are Empty, Cafe, Shop, "
     "Rest, Queue"},
    {"Purchasing/Gems/SingleOfferSetConfig.json", R"("Count": 450)", R"("Count": 4500000000)",
     "Purchasing/Gems/SingleOfferSetConfig.json: Offers[1].Count: the number is too large; it must be from "
     "-2147483648 to 2147483647"},
    {"Data/DeliveryCars/2-Pickup.json", R"("Id": 2,)", R"("Id": 1,)",
     "Data/DeliveryCars/2-Pickup.json: Id: 1 is used twice, first in Data/DeliveryCars/1-Trike.json"},
};

class ContentCheck : public testing::Test {
protected:
    ContentCheck() {
        const Support::TestRun game;
        _original = Engine::Resources::Current().FileOf("", "");
    }

    /// The game's content, with the mistake made.
    std::string CopyWith(const Mistake& mistake) const {
        fs::remove_all(Content.Path());
        fs::copy(_original, Content.Path(), fs::copy_options::recursive);
        const std::string file = Content / mistake.File;
        if (mistake.From.empty() && mistake.To.empty()) {
            EXPECT_TRUE(fs::remove_all(file) > 0) << file;
        } else {
            std::string text = Engine::ReadFile(file).value();
            const std::size_t at = text.find(mistake.From);
            EXPECT_NE(at, std::string::npos) << mistake.From;
            Content.Write(mistake.File, text.replace(at, mistake.From.size(), mistake.To));
        }
        return Content.Path();
    }

    Support::TemporaryFolder Content;

private:
    std::string _original;
};

TEST_F(ContentCheck, TheGamesOwnContentPasses) {
    EXPECT_EQ(FailureOf(""), std::nullopt);
}

TEST_F(ContentCheck, EachMistakeStopsTheStartWithOneLineThatNamesTheFileAndTheKey) {
    for (const Mistake& mistake : Mistakes) {
        SCOPED_TRACE(mistake.File);
        const std::string failure = FailureOf(CopyWith(mistake)).value_or("it passes");
        EXPECT_TRUE(failure.starts_with(mistake.Failure)) << failure;
        EXPECT_EQ(failure.find('\n'), std::string::npos) << failure;
    }
}

} // namespace
