/*
 * Makes one mistake at a time in a copy of the game's content and expects the content check to
 * stop with a single line that names the place. A table gives the file, the text to find, its
 * replacement and how the message begins. CopyWith rebuilds the copy from the original and applies
 * the mistake, FailureOf runs a game on that folder and turns the error into text, and the test
 * compares the two. Entries that expect "it passes" go the same way and cover stray files that the
 * check has to put up with.
 */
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
    // The run has to be there before the check and outlive it, as it is what points the check to
    // the folder.
    const Support::TestRun run({.ContentFolder = content});
    try {
        Scenes::CheckContent();
    } catch (const Engine::Error& error) {
        // Becomes a string of its own, since the error is gone once the handler ends. Exceptions
        // of other types are let through and fail the test.
        return error.what();
    }
    return std::nullopt;
}

/// One mistake in a copy of the game's content: the first `From` in the file becomes `To`, or the file or folder goes
/// if both are empty. Without `From`, the file is new and holds `To`, or is a symbolic link if `To` starts with "-> ".
struct Mistake {
    // Path from the top of the content, of a file or a folder. The message may begin with another
    // one: without Data/Missions/2 it is Data/Missions/3/ that is complained about, and a broken
    // model can show up in the file that uses it.
    std::string_view File;
    // Has to occur in the file, and the first place counts, so it must be long enough to hit the
    // key that Failure names.
    std::string_view From;
    std::string_view To;
    /// How the line starts, or "it passes".
    std::string_view Failure;
};

constexpr std::string_view LinkTo = "-> ";

// The triangle counts can be worked out. 200 * 200 * 200 is 8000000 copies, for which the message
// gives 192000016 triangles, and 20 * 20 * 20 is 8000 copies and 192016, so a copy has 24
// triangles and 16 come from elsewhere. With 5 * 1 * 5 the 25 copies make 600, which keeps the
// model below its 15000 and lets the room go over its budget instead. Changing the shapes of that
// model changes these numbers.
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
    {"Localization/German.json", "der <color=#FFC64D>Marigold", "der <colr=#FFC64D>Marigold",
     "Localization/German.json: tutorial.welcome: <colr=#FFC64D>: not one of the tags <color=#RRGGBB>, </color> and "
     "<alpha=#AA>"},
    {"Localization/German.json", "Marigold Mall</color>", "Marigold Mall",
     "Localization/German.json: tutorial.welcome: the text ends in a colour; it needs a </color>"},
    {"Localization/English.json", R"("Value": "Grocer")", R"("Value": "")",
     "Localization/English.json: room.grocer: the text is empty"},
    {"Services/Prices.json", R"("gems_1": "$0.99")", R"("gems_1": "")",
     "Services/Prices.json: gems_1: the price is empty"},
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
    // Budgets.
    {"Models/Grocer/Apples.json", R"("Repeat": [2, 1, 2])", R"("Repeat": [200, 200, 200])",
     "Models/Grocer/Apples.json: Shapes[1]: the model would have 192000016 triangles or more, but one may have 15000 "
     "at most"},
    {"Models/Grocer/Apples.json", R"("Repeat": [2, 1, 2])", R"("Repeat": [20, 20, 20])",
     "Models/Grocer/Apples.json: Shapes[1]: the model would have 192016 triangles or more"},
    {"Models/Grocer/Apples.json", R"("Repeat": [2, 1, 2])", R"("Repeat": [5, 1, 5])",
     "Building/Rooms/05-Grocer.json: Contents[3].Model: at its fullest the room would have"},
    {"Models/People/Visitors/Granny.json", R"("Shapes": [)",
     R"("Shapes": [{"Sphere": 0.1, "Sides": 20, "Color": "Gold"},)",
     "Building/Visitors.json: Kinds[2].Model: Models/People/Visitors/Granny.json: the figure has"},
    // Directions and ranges.
    {"Building/Site.json", R"("MinimumSize": 9, "MaximumSize": 42)", R"("MinimumSize": 42, "MaximumSize": 9)",
     "Building/Site.json: Camera.MinimumSize: 42 is above Size, 20"},
    {"Building/Site.json", R"("Size": 20)", R"("Size": 0)",
     "Building/Site.json: Camera.Size: expected a number above 0"},
    {"Data/Rooms/03-Grocer.json", R"("Bonus": 30, "IncreaseBonus": 15)", R"("Bonus": 30, "IncreaseBonus": -1)",
     "Data/Rooms/03-Grocer.json: Content[0].IncreaseBonus: no level may make a bonus of the type ServiceProfit "
     "smaller"},
    {"Data/Rooms/03-Grocer.json", R"("IncreaseBonus": -0.2)", R"("IncreaseBonus": 0.2)",
     "Data/Rooms/03-Grocer.json: ServicePlaces[0].IncreaseBonus: no level may make a bonus of the type Time larger"},
    {"Services/Reminders.json", R"({"Hours": 2})", R"({"Hours": -2})",
     "Services/Reminders.json: Values[0].TimeNotification.Hours: expected a number of 0 or more"},
    {"Services/Reminders.json", R"({"Hours": 2})", R"({"Hours": 0})",
     "Services/Reminders.json: Values[0].TimeNotification: the reminder must come some time after"},
    {"Models/Cafe/Emblem.json", R"("Depth": 0.1)", R"("Depth": -0.1)",
     "Models/Cafe/Decor1.json: Shapes[0].Group[3].Model: Models/Cafe/Emblem.json: Shapes[5].Depth: expected a "
     "number above 0"},
    {"Models/FrontHall/Bin1.json", R"({"Model": "Props/Bin1"})", "",
     "Models/FrontHall/Bin1.json: Shapes: expected a shape at least"},
    {"Building/Rooms/05-Grocer.json", R"("Administrator": [1, 8.1, 90])", R"("Administrator": [8.5, 8.3, 90])",
     "Building/Rooms/05-Grocer.json: Administrator: somebody stands there, inside what blocks the floor, of "
     "Building/Rooms/05-Grocer.json: ServicePlaces[0]"},
    {"Models/Street/Gardens.json", R"("At": [-30, -0.12, 3])", R"("At": [-9, -0.12, -17])",
     "Building/Site.json: Scenery[2]: Models/Street/Gardens.json: Shapes[0] stands at [-9.00, -17.00], inside the "
     "room of Building/Rooms/05-Grocer.json"},
    {"Animations/Visitor.json", R"("LeftLeg")", R"("LeftLgg")",
     "Building/Visitors.json: Kinds[0].Model: Animations/Visitor.json: [0].Tracks[0].Part: \"LeftLgg\" is no part of "
     "Models/People/Visitors/Neighbour.json, whose parts are "},
    {"Building/Rooms/09-MiddleHall.json", R"("Seconds": [10, 20])", R"("Seconds": [0, 0])",
     "Building/Rooms/09-MiddleHall.json: Contents[0].Seconds: expected the least and the most, both above 0"},
    {"Building/Rooms/09-MiddleHall.json", R"("Visits": [1, 2])", R"("Visits": [0, 0])",
     "Building/Rooms/09-MiddleHall.json: Visits: expected the least and the most, both above 0"},
    // Names and messages.
    {"Data/Rooms/03-Grocer.json", R"("OpenPrice": 2500,)", R"("OpenPrice": 1e400,)",
     "Data/Rooms/03-Grocer.json: OpenPrice: not valid JSON at line 4: number overflow"},
    {"Models/Grocer/Loop", "", "-> Loop", "Models/Grocer/Loop/: the folder cannot be read: Too many levels"},
    {"Models/Grocer/Loop", "", "-> ..", "Models/Grocer/Loop/: the folder leads back to Models/, round and round"},
    {"Icons/Title/Tree.svg", "", "", "Icons/Title/Tree.svg: the file is missing"},
    {"Data/Missions/.DS_Store", "", "\x01\x02", "it passes"},
    {"Data/Missions/Notes", "", "Group 3 is next.", "it passes"},
    {"Models/Grocer/._Apples.json", "", "\x01\x02", "it passes"},
    {"Data/Missions/1/01.json", R"("GroupId": 1,)", R"("GroupId": 2,)",
     "Data/Missions/1/01.json: GroupId: it must be 1, the number of the folder, which makes the group"},
};

class ContentCheck : public testing::Test {
protected:
    // A first game is started just to learn where its content lies. It ends with the constructor,
    // before FailureOf starts another, so the path is kept as a string.
    ContentCheck() {
        const Support::TestRun game;
        _original = Engine::Resources::Current().FileOf("", "");
    }

    /// The game's content, with the mistake made.
    std::string CopyWith(const Mistake& mistake) const {
        // Removed first, so that no earlier mistake stays behind, and because copying without an
        // overwrite option fails on a file that exists. The copy makes the folder anew.
        fs::remove_all(Content.Path());
        fs::copy(_original, Content.Path(), fs::copy_options::recursive);
        const std::string file = Content / mistake.File;
        // The order of the branches matters: two empty texts mean removal, and a link would also
        // fit the branch for new files, so it is asked for before that.
        if (mistake.From.empty() && mistake.To.empty()) {
            // The number of removed entries is 0 for a path that does not exist, so an outdated
            // entry in the table fails here instead of testing unchanged content.
            EXPECT_TRUE(fs::remove_all(file) > 0) << file;
        } else if (mistake.From.empty() && mistake.To.starts_with(LinkTo)) {
            // Without its first three characters the text is the target, seen from the folder that
            // the link is in: "-> Loop" in Models/Grocer leads to itself, and "-> .." leads up to
            // Models.
            fs::create_directory_symlink(mistake.To.substr(LinkTo.size()), file);
        } else if (mistake.From.empty()) {
            Content.Write(mistake.File, mistake.To);
        } else {
            std::string text = Engine::ReadFile(file).value();
            const std::size_t at = text.find(mistake.From);
            // Prints the text that the file no longer has. The test ends right after that, because
            // replace throws std::out_of_range when the position is npos.
            EXPECT_NE(at, std::string::npos) << mistake.From;
            Content.Write(mistake.File, text.replace(at, mistake.From.size(), mistake.To));
        }
        // Each call returns the same folder, so its mistake lasts until the next call.
        return Content.Path();
    }

    Support::TemporaryFolder Content;

private:
    std::string _original;
};

// The ground for the table: if the content failed by itself, its own error could hide the mistakes
// made in it.
TEST_F(ContentCheck, TheGamesOwnContentPasses) {
    EXPECT_EQ(FailureOf(""), std::nullopt);
}

TEST_F(ContentCheck, EachMistakeStopsTheStartWithOneLineThatNamesTheFileAndTheKey) {
    for (const Mistake& mistake : Mistakes) {
        SCOPED_TRACE(mistake.File);
        // A pass becomes text as well, so entries that must pass and entries that must fail share
        // one comparison, and a mistake that goes unnoticed is printed as "it passes".
        const std::string failure = FailureOf(CopyWith(mistake)).value_or("it passes");
        // Just the start is compared, which leaves long lists and totals at the end out of the
        // table. A Failure left empty would match any message.
        EXPECT_TRUE(failure.starts_with(mistake.Failure)) << failure;
        // This covers the part of the message behind the compared start too.
        EXPECT_EQ(failure.find('\n'), std::string::npos) << failure;
    }
}

} // namespace
