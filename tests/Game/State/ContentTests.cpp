/*
 * Checks that loading refuses broken content and that the content shipped with the game holds
 * together. The first two tests damage a copy of the small mall's files before loading and look at
 * the error. The ShippedContent tests load in the fixture's constructor, then walk the catalogue
 * for texts and pictures, or play through upgrades and missions on the live state. Levels raised
 * in one step stay raised for the next, so the order within those tests matters.
 */
#include "Engine/Storage/Resources.h"
#include "Game/Conditions/UpgradeConditions.h"
#include "Game/Data/Catalogue.h"
#include "SmallMall.h"

namespace {

namespace Catalogue = Game::Data::Catalogue;

TEST(ContentChecks, NameTheAssetAndTheKeyThatAreWrong) {
    // Some rows sit right at a limit. With IncreaseBonus -3 the counter's time at level 5 is 12 -
    // 3 * 4 = 0, while -2 leaves 4. With IncreaseEnergy 17 the fully raised cafe takes 4 + 2 * 4 =
    // 12 for decor, 1 for the counter and 3 + 17 * 4 = 71 for tables, which makes 84; power gives
    // 10 + 5 * 4 = 30 plus 50, so 80. LevelTargetRoom 3 closes a circle: the hall waits for the
    // cafe at 3, and the cafe waits for the hall at 2.
    const struct {
        const char *Asset, *From, *To, *Message;
    } mistakes[] = {
        {"Data/Rooms/3", R"("Id": 3)", R"("Id": 2)",
         "Data/Rooms/3.json: Id: 2 is used twice, first in Data/Rooms/2.json"},
        {"Data/Rooms/2", R"({"Id": 2, "BonusType")", R"({"Id": 1, "BonusType")", "ServicePlaces: Id 1 is used twice"},
        {"Data/Rooms/2", R"("IncreaseBonus": -2)", R"("IncreaseBonus": -3)", "service time must stay above 0"},
        {"Data/Rooms/2", R"("CoefPrice": 2, "StartLevel": 0,)", R"("CoefPrice": 2, "StartLevel": 1,)", "closed room"},
        {"Data/Rooms/2", R"("TargetRoomId": 3)", R"("TargetRoomId": 9)",
         "Data/Rooms/2.json: Improvement.UpgradeLevelData.Levels[0].TargetRoomId: there is no room 9"},
        {"Data/Rooms/3", R"("LevelTargetRoom": 1)", R"("LevelTargetRoom": 3)",
         "Data/Rooms/2.json: Improvement.UpgradeLevelData.Levels: what Number 2 requires can never be met"},
        {"Data/Rooms/2", R"("IncreaseEnergy": 1,)", R"("IncreaseEnergy": 17,)", "uses 84, but only 80"},
        {"Data/Rooms/3", "EveryMinuteProfit", "Flow", "nothing acts on Flow"},
        {"Data/DeliveryCars/1", "Money", "Real", "PriceType must be Money or Gems"},
        {"Game/Visitors/a", R"("StartLevel": 1)", R"("StartLevel": 1, "HasZeroLevel": true)", "no zero level"},
        {"Game/Visitors/b", "true", "false", "one kind must be open"},
        {"Data/Missions/1/1", R"("RoomId": 2)", R"("RoomId": 7)", "Data/Missions/1/1.json: RoomId"},
        {"Data/Missions/1/2", R"("TargetProgress": 3)", R"("TargetProgress": 6)",
         "Data/Missions/1/2.json: TargetProgress"},
        {"Data/Missions/1/3", "Gems", "Money", "Data/Missions/1/3.json: RewardType"},
        {"Data/Missions/1/4", R"(Count": 1)", R"(Count": 2)", "ContentRequiredCount must be 1"},
        {"Data/Missions/1/5", R"(Ids": 1)", R"(Ids": 2)", "Data/Missions/1/5.json: TotalContentIds"},
        {"Purchasing/Managers/2", "OfflineEaringsTimeHours", "Money", "Bonuses must be"},
    };
    for (const auto& mistake : mistakes) {
        // Fresh files for each row keep the edits from adding up. Declared before the game, they
        // also outlive it.
        const SmallMallContent content;
        content.Change(mistake.Asset, mistake.From, mistake.To);
        const Support::LoadedGame game({.ContentFolder = content.Content.Path()});
        // Stays empty if nothing is thrown, and then the search below fails, so content that loads
        // is reported too.
        std::string message;
        try {
            Support::LoadedGame::Load();
        } catch (const Engine::Error& error) {
            message = error.what();
        }
        EXPECT_NE(message.find(mistake.Message), std::string::npos) << mistake.Message << " <> " << message;
    }
}

// Fully raised, the cafe takes 12 + 1 + (3 + 10 * 4) = 56, which 80 would cover. The second change
// puts the part worth 50 behind the cafe at level 2, so only 30 may count and loading must fail.
TEST_F(SmallMall, PowerThatTakesEnergyToUnlockDoesNotCount) {
    Change("Data/Rooms/2", R"("IncreaseEnergy": 1,)", R"("IncreaseEnergy": 10,)");
    Change("Data/Rooms/1", R"("MaximumLevel": 1)",
           R"("MaximumLevel": 1, "Levels": [{"Number": 0, "TargetRoomId": 2, "LevelTargetRoom": 2}])");
    EXPECT_THROW(Load(), Engine::Error);
}

class ShippedContent : public testing::Test, public Support::LoadedGame {
protected:
    ShippedContent() { Load(); }
};

TEST_F(ShippedContent, NamesOnlyTextsAndPicturesThatExist) {
    const auto text = [](const std::string& key) {
        // A lookup that gives back its own key counts as a missing text, so an entry that reads
        // the same as its key fails too.
        EXPECT_NE(Zelt::Localization::Localization::Instance().GetValue(key), key);
    };
    const auto picture = [](const Engine::Sprite& path) {
        EXPECT_TRUE(Engine::Resources::Current().Exists(path, path.starts_with("Icons/") ? ".svg" : ".json")) << path;
    };
    const auto shown = [&](const auto& asset) {
        text(asset.Name);
        picture(asset.Icon);
    };
    for (const auto& room : Catalogue::Rooms()) {
        shown(room);
        text(room.Description);
        picture(room.MiniIcon);
        for (const auto* item : room.Items()) {
            shown(*item);
            text(item->Description);
        }
        if (room.Administrator.IsAvailable) {
            shown(room.Administrator);
        }
    }
    for (const auto& group : Catalogue::MissionGroups()) {
        std::ranges::for_each(group, [&](const auto* mission) { text(mission->Description); });
    }
    for (const auto* manager : Catalogue::Managers()) {
        shown(*manager);
        // Takes the third bonus without a check, so each manager needs at least three.
        text(manager->Bonuses[2].BonusDescription);
    }
    std::ranges::for_each(Catalogue::Visitors(), [&](const auto* kind) { shown(*kind); });
    std::ranges::for_each(Catalogue::DeliveryCars(), [&](const auto* car) { shown(*car); });
    std::ranges::for_each(Catalogue::GemPacks().Offers, shown);
    std::ranges::for_each(Catalogue::Chests().Chests, shown);
    shown(Catalogue::Chests().FreeChest);
    text(Catalogue::GemPacks().Name);
    text(Catalogue::Chests().Name);
}

TEST_F(ShippedContent, NothingBarsTheTutorial) {
    auto& cafe = Room(2);
    EXPECT_LE(cafe.Config.OpenPrice, 1.5 * cafe.Improvement.Upgrade.UpgradePrice.Value());
    // Each item is upgraded before the next is checked, so a later check sees the state the
    // earlier steps left.
    for (auto* item : std::initializer_list<Game::Improved::ImprovedState*>{&cafe.Improvement, cafe.Service.GetItem(1),
                                                                            cafe.Content.GetItem(1)}) {
        Game::Conditions::ImprovedUpgradeCondition requirement;
        requirement.Set(item->Upgrade);
        EXPECT_TRUE(requirement.IsCorrect() && Building().Energy.IsEnough(item->Config.Energy)) << item->Config.Name;
        item->Upgrade.Upgrade();
    }
}

TEST_F(ShippedContent, MissionsLeadToEveryRoomAndCanAllBeCollected) {
    for (auto& group : World().Missions) {
        group.SetMission();
        while (!group.IsCompleted()) {
            const auto& config = *group.Mission.Config();
            if (config.MissionType == Game::Data::MissionType::PlayTime) {
                Zelt::Time::Timer::TimerTicker::Instance().TimeTick.Raise(static_cast<float>(config.TargetProgress));
            } else {
                // Raises every item in the room, whatever the mission asks for, so room, service
                // and content goals are met alike.
                for (auto* item : Room(config.RoomId).Items()) {
                    item->Upgrade.Level.Upgrade(1000);
                }
            }
            // A brace left in the text would be a placeholder such as {0} that got no value.
            EXPECT_EQ(group.Mission.GetDescription().find('{'), std::string::npos);
            // Has to end the test: if an unfinished mission could not be collected, the loop would
            // go on for ever.
            ASSERT_TRUE(group.Mission.IsCompleted()) << group.Mission.GetDescription();
            group.Mission.Collect();
        }
        EXPECT_GT(group.MissionId(), 30);
    }
    EXPECT_EQ(World().Missions.Count(), 3);
    for (const auto& room : Building().Rooms) {
        EXPECT_EQ(room.ImprovedProgress.Value(), 1) << "no mission is about room " << room.Id;
    }
    EXPECT_TRUE(Building().Energy.IsEnough(0));
}

} // namespace
