/*
 * Pins down the stored form of a save: the cipher, the JSON text, which texts count as a record,
 * and how the first version's layout is converted. The tests call AesEncryption, GetText and
 * TryGetData on strings and never load a game, so a failure here points at the format rather than
 * at the choice between files. Expected values come from sample files, the openssl command or
 * cases written by hand, so a change to the format cannot confirm itself.
 */
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Resources.h"
#include "Game/Core/Saving/AesEncryption.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/Saving/StartingSavedData.h"
#include "Support/SampleSaves.h"
#include "Support/TestRun.h"

#include <gmock/gmock.h>

namespace {

using namespace Game::Core::Saving;
using Game::Core::World::Rooms::Data::RoomStateData;
using SaveLoadDataConvertor::GetText;
using SaveLoadDataConvertor::TryGetData;

class SavedRecord : public testing::Test, public Support::TestRun {};

TEST_F(SavedRecord, CipherFillsWholeBlocksWithZeros) {
    // The stored length is that of the whole blocks in Base64. One character fills 16 bytes, which
    // makes 24; 32 characters fit exactly and get no extra block, which makes 44; 33 need 48
    // bytes, which makes 64.
    for (const auto& [length, stored] : {std::pair(0, 0U), {1, 24U}, {32, 44U}, {33, 64U}}) {
        const std::string text(length, 'x');
        EXPECT_EQ(AesEncryption::Encrypt(text).size(), stored);
        // Zeros at the end cannot be told from the filling, so the one added here is lost in
        // decryption.
        EXPECT_EQ(AesEncryption::Decrypt(AesEncryption::Encrypt(text + '\0')), text);
    }
    // Foreign characters, a length that is no multiple of four and padding in the middle must give
    // nothing, not a partial text.
    for (const char* broken :
         {"AAAAAAAAAAAAAAAAAAAAAAAAAAA=", "not Base64 at all, but long!", "AAA", "====", "AAAAAAAA=AAAAAAAAAAAAA=="}) {
        EXPECT_EQ(AesEncryption::Decrypt(broken), std::nullopt) << broken;
    }
}

TEST_F(SavedRecord, CipherAgreesWithTheOpensslCommand) {
    auto cipher = Engine::Resources::Current().Setting<std::map<std::string, std::string>>("SaveCipher");
    const auto openssl = [&](std::string_view direction, std::string_view input) {
        Data.Write("in", input);
        // The key is 16 bytes of PBKDF2 with SHA-1 and 1000 rounds, passed on in hex without
        // colons, and the initial vector is the setting's own bytes in hex. With -nopad openssl
        // neither adds nor strips padding, so the zeros stay visible to the test.
        const std::string command = fmt::format(
            "key=$(openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt 'pass:{}' -kdfopt 'salt:{}' -kdfopt iter:1000 "
            "PBKDF2 | tr -d ':\\n') && iv=$(printf %s '{}' | od -An -tx1 | tr -d ' \\n') && "
            "openssl enc {} -aes-128-cbc -nopad -base64 -K $key -iv $iv -in '{}' -out '{}'",
            cipher["Password"], cipher["SaltKey"], cipher["VIKey"], direction, Data / "in", Data / "out");
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Engine::ReadFile(Data / "out").value_or("");
    };
    auto record = StartingSavedData::GetData();
    record.SystemInfo.DateSaved = 134'116'992'000'000'001; // Odd, and beyond what a double holds.
    std::string json = GetText(record, false);
    // Rounds the length up to whole blocks, 33 to 48 but 32 to 32, because openssl refuses a
    // partial block under -nopad.
    json.resize((json.size() + 15) / 16 * 16, '\0');

    EXPECT_EQ(openssl("-d -A", GetText(record, true)), json);
    // Without -A the command wraps its lines.
    const auto loaded = TryGetData(openssl("-e", json), true);
    ASSERT_TRUE(loaded);
    // Doubles of this size lie 16 apart, so a detour through one would bring the number back
    // ending in 000.
    EXPECT_EQ(loaded->SystemInfo.DateSaved, 134'116'992'000'000'001);
}

TEST_F(SavedRecord, NewGameIsStoredInTheFixedForm) {
    auto record = StartingSavedData::GetData();
    EXPECT_THAT(record.SystemInfo.Guid, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_NE(record.SystemInfo.Guid, StartingSavedData::GetData().SystemInfo.Guid);

    // One entry in every list, so that every key shows.
    record.SystemInfo.Guid = "id";
    auto& building = record.World.Building;
    building.Rooms.Content.push_back({.Service = {.Content = {{}}}, .Content = {.Content = {{}}}});
    building.DeliveryCars.PremiumGroup.Content.emplace_back();
    building.Visitors.Content.emplace_back();
    building.VendingMachines.Content.emplace_back();
    building.RubbishBins.Content.emplace_back();
    record.World.Missions.Groups.emplace_back();
    record.Purchases.Managers.Managers.emplace_back();
    std::string expected = Support::SampleSave("every-key.json");
    // GetText writes no blanks, so the sample may be laid out for reading. This also strips blanks
    // inside strings, so no value in the sample can contain one.
    std::erase_if(expected, [](char c) { return c == ' ' || c == '\n'; });
    // The comparison is exact: renaming or reordering a key fails here, as does another way of
    // writing a number.
    EXPECT_EQ(GetText(record, false), expected);
}

TEST_F(SavedRecord, OnlyASoundTextIsARecord) {
    const auto current = [](std::string_view rest) {
        return fmt::format(R"({{"SystemInfo": {{"BundleVersionCode": 15}}, {}}})", rest);
    };
    // Version 15 is the current layout. Version 14 is refused and 16 accepted, while a text
    // without a version passes if it has a sound GameCore, the first version's layout. Unknown
    // keys such as Pets are ignored, but a known key with a wrong type spoils the whole text, as
    // does a number out of range, like 3000000000 gems.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"{}", false},
        {"[]", false},
        {R"({"SystemInfo": {"BundleVersionCode": 15})", false},
        {R"({"SystemInfo": {"BundleVersionCode": 14}, "World": {}})", false},
        {R"({"GameCore": null})", false},
        {R"({"GameCore": {"Currency": {"Money": {"Mantissa": 1, "Order": 400}}}})", false},
        {current(R"("World": {"Currency": {"Gems": "many"}})"), false},
        {current(R"("World": {"Currency": {"Gems": 3000000000}})"), false},
        {current(R"("World": {"Currency": {"Reputation": {"Mantissa": 1e300, "Order": 10}}})"), false},
        {current(R"("World": {"Missions": {"Groups": {}}})"), false},
        {current(R"("Pets": [1, 2])"), true},
        {R"({"SystemInfo": {"BundleVersionCode": 16}})", true},
        {R"({"GameCore": {}})", true},
    };
    for (const auto& [text, isSound] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(TryGetData(text, false).has_value(), isSound);
        // GetData takes the same texts encrypted, and answers an unsound one with a new game
        // instead of nothing.
        EXPECT_EQ(SaveLoadDataConvertor::GetData(AesEncryption::Encrypt(text), true).IsNew, !isSound);
    }
}

/// "id: improvement | service places | visitors, contents", with an item as id@level.
std::string Outline(const RoomStateData& room) {
    // Generic, because improvements, service items and contents are different types that share Id
    // and Upgrade.Level.
    const auto item = [](const auto& data) { return fmt::format("{}@{}", data.Id, data.Upgrade.Level); };
    std::string text = fmt::format("{}: {} |", room.Id, item(room.Improvement));
    for (const auto& place : room.Service.Content) {
        text += fmt::format(" {}={} x{} {}s", place.Id, item(place.Improved), place.VisitorCount, place.Timer.LeftTime);
    }
    text += fmt::format(" | x{}", room.Content.VisitorCount);
    for (const auto& content : room.Content.Content) {
        text += " " + item(content);
    }
    return text;
}

TEST_F(SavedRecord, FirstVersionIsConverted) {
    // Has to come before the conversion: the world time expected below, 21.25 hours, is 12 plus
    // these 9.25.
    WallClock.Advance(9.25 * 3600);
    const auto record = TryGetData(Support::SampleSave("first-version.json"), false).value();

    std::vector<std::string> rooms;
    for (const RoomStateData& room : record.World.Building.Rooms.Content) {
        rooms.push_back(Outline(room));
    }
    // Room 8 reads as improvement 1 at level 1; place 1 with item 1 at level 3, two visitors and
    // 1.5 seconds left; place 2 with item 2 at level 1 and nobody; then three visitors and content
    // 1 at level 2. The order of the rooms counts too.
    EXPECT_THAT(rooms, testing::ElementsAre("1: 1@2 | | x0 1@4", "2: 1@2 | 1=1@6 x1 0s | x2 1@5 2@4",
                                            "8: 1@1 | 1=1@3 x2 1.5s 2=2@1 x0 0s | x3 1@2", "77: 0@0 | | x0",
                                            "12: 40@3 | | x0 40@2"));
    EXPECT_EQ(Engine::ToJson(record.SystemInfo),
              R"({"BundleVersionCode":15,"IsNew":false,"Guid":"0f8fad5b-d9cb-469f-a165-70867728950e",)"
              R"("DateSaved":133500000000000001,"TotalPlayTime":7200,"IsGameRated":true,"FPS":30})");
    EXPECT_EQ(record.World.WorldTime.Value, 21.25 * 3600);
    EXPECT_EQ(record.World.Currency.Money.ToDouble(), 2e17);
    EXPECT_TRUE(record.World.Building.VendingMachines.Content.empty());
    EXPECT_TRUE(record.TutorialInfo.IsTutorialCompleted);
    EXPECT_EQ(record.OfflineEarnings.TimeHours, 2);
    EXPECT_TRUE(record.Purchases.DisabledAds.IsPurchased);
    EXPECT_TRUE(record.Purchases.AdsBonuses.TemporaryMoneyBonus.TimerData.IsActive);
    EXPECT_EQ(Engine::ToJson(record.Purchases.Managers), R"({"Managers":[{"Id":1,"IsPurchased":true}]})");

    // A single purchased employee with no other data must neither spoil the record nor turn into a
    // manager.
    const auto loneEmployee = TryGetData(
        R"({"GameCore": {}, "Purchases": {"Staff": {"EmployeeGroup": {"Content": [{"IsPurchased": true}]}}}})", false);
    EXPECT_TRUE(loneEmployee.value().Purchases.Managers.Managers.empty());
}

} // namespace
