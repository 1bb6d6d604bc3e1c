/*
 * Checks how data goes to disk and comes back: records as JSON, assets, plain and asynchronous
 * file access, and preferences. The first part declares small described records and compares the
 * exact text of failures, since a message has to lead to the key at fault. The storage tests work
 * in the run's data folder, where they make steps fail, put odd things in the way or take the
 * folder away. They then look at what is on disk, and some end or restart the run to see what
 * lasts.
 */
#include "Engine/Core/Color.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Storage/Resources.h"
#include "Support/Rights.h"
#include "Support/TestRun.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>

namespace Engine {
namespace {

enum class Kind { Shop, Cafe };
// The description gives the names and order that the JSON code works from, so a new value or field
// must be added to it as well.
BOOST_DESCRIBE_ENUM(Kind, Shop, Cafe)

struct Item {
    int Id = 0;
    float Share = 0;

    // Runs after the item's keys are read, so its message carries the path of the item, as in
    // "Items[0]: Share is above 1", and not that of a key.
    void Validate() const {
        if (Share > 1) {
            throw Error("Share is above 1");
        }
    }
};
BOOST_DESCRIBE_STRUCT(Item, (), (Id, Share))

struct Room {
    // Under strict rules a key that is not listed here must be present, which for a room is Name
    // alone. Item has no such list, so both its keys are required.
    static constexpr std::string_view OptionalKeys[] = {"Type", "Date", "Price", "IsOpen", "Items"};

    std::string Name;
    Kind Type = Kind::Shop;
    std::int64_t Date = 0;
    double Price = 5;
    bool IsOpen = false;
    std::vector<Item> Items;
};
BOOST_DESCRIBE_STRUCT(Room, (), (Name, Type, Date, Price, IsOpen, Items))

/// Adds a key of its own to those that a room can leave out.
struct Corner : Room {
    // This hides the array of the same name in Room, so the reader has to collect the keys of each
    // base as well.
    static constexpr std::string_view OptionalKeys[] = {"Seats"};

    int Seats = 0;
};
BOOST_DESCRIBE_STRUCT(Corner, (Room), (Seats))

std::string FailureOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    // Matches none of the expected messages, so an action that does not fail makes the comparison
    // fail.
    return "no failure";
}

TEST(Json, ARecordIsWrittenInFieldOrderAndReadBackExactly) {
    // The date is above 2^53, and a detour through double would turn its last digit into 0. The
    // share must come back as 0.1 and not with the digits that a float gains as a double.
    const std::string text = R"({"Name":"Café \"A\"\n","Type":"Cafe","Date":134117424000000001,"Price":1500.0,)"
                             R"("IsOpen":true,"Items":[{"Id":-1,"Share":0.1},{"Id":2,"Share":1e-20}]})";
    EXPECT_EQ(ToJson(FromJson<Room>(text)), text);
    // Without strict rules an unknown key is skipped and a missing one keeps its default.
    EXPECT_EQ(FromJson<Room>(R"({"Other":[1],"Name":"A"})").Price, 5);
    // JSON has no way to write a value that is not a number.
    EXPECT_THROW(ToJson(Room{.Price = NAN}), Error);
}

TEST(Json, AFailureNamesTheKey) {
    // The large numbers lie just beyond their types: 2147483648 is one too many for an int,
    // 9223372036854775808 for 64 bits, and 1e39 is above the largest float. The 100,000 brackets
    // would exhaust the stack of a parser that recurses without a limit.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"Items":[{},{"Id":1.5}]})", "Items[1].Id: expected a whole number"},
        {R"({"Items":[{"Id":2147483648}]})", "Items[0].Id: the number is too large"},
        {R"({"Date":9223372036854775808})", "Date: the number is too large"},
        {R"({"Items":[{"Share":1e39}]})", "Items[0].Share: the number is too large"},
        {R"({"Items":[{"Share":2}]})", "Items[0]: Share is above 1"},
        {R"({"Items":[3]})", "Items[0]: expected an object"},
        {R"({"Type":"Inn"})", "Type: \"Inn\" is not one"},
        {R"({"IsOpen":null})", "IsOpen: expected true or false"},
        {R"({"Price":1e999})", "not valid JSON"},
        {std::string(100'000, '['), "not valid JSON"},
    };
    for (const auto& [text, start] : cases) {
        const std::string failure = FailureOf([&text = text] { FromJson<Room>(text); });
        EXPECT_TRUE(failure.starts_with(start)) << failure;
    }
}

TEST(Json, ContentMayLeaveOutTheOptionalKeysOfARecordAndOfItsBasesButWritesAKeyOnce) {
    EXPECT_EQ(FromJson<Corner>(R"({"Name":"A"})", KeyRules::Strict).Price, 5);
    // Seats and the room's optional keys may be absent, but Name is in neither list.
    EXPECT_EQ(FailureOf([] { FromJson<Corner>(R"({"Seats":2})", KeyRules::Strict); }), "Name: the key is missing");

    const std::string twice = R"({"Name":"A","Items":[{"Id":1,"Share":0},{"Id":2,"Share":0,"Id":3}]})";
    // The last of two equal keys wins under the lenient rules.
    EXPECT_EQ(FromJson<Room>(twice).Items[1].Id, 3) << "an old save still loads";
    EXPECT_EQ(FailureOf([&] { FromJson<Room>(twice, KeyRules::Strict); }), "Items[1].Id: the key is written twice");
}

TEST(Resources, AssetsLoadInFileNameOrderAndAFailureNamesFileAndKeyStrictly) {
    const Support::TemporaryFolder content;
    // Written with b before a, so the order checked below cannot come from the order of creation.
    content.Write("Rooms/b.json", R"({"Name":"second"})");
    content.Write("Rooms/a.json", R"({"Name":"first"})");
    content.Write("Rooms/notes.txt", "not an asset");
    content.Write("Typo.json", R"({"Name":"typo","Items":[{"ID":1}]})");
    content.Write("Short.json", R"({"Name":"short","Items":[{"Id":1}]})");
    content.Write("Nameless.json", R"({"Price":1})");
    content.Write("settings.json", R"({"Sky":"#FF000080"})");
    // Made after the files, so the run finds the content complete when it starts.
    const Support::TestRun run({.ContentFolder = content.Path()});
    auto& resources = Resources::Current();

    const auto& rooms = resources.LoadAll<Room>("Rooms/");
    ASSERT_EQ(rooms.size(), 2);
    EXPECT_EQ(rooms[0].Name, "first");
    // The last two digits are the alpha, and 0x80 is 128 of 255.
    EXPECT_EQ(resources.Setting<Color>("Sky"), Color::Hex(0xFF0000, 128.0F / 255));

    // Keys are case sensitive, so "ID" is unknown here. Assets are read by the strict rules,
    // unlike a bare FromJson().
    EXPECT_EQ(FailureOf([&] { resources.Load<Room>("Typo"); }),
              "Typo.json: Items[0].ID: unknown key; the keys here are Id, Share");
    EXPECT_EQ(FailureOf([&] { resources.Load<Room>("Short"); }), "Short.json: Items[0].Share: the key is missing");
    EXPECT_EQ(FailureOf([&] { resources.Load<Room>("Nameless"); }), "Nameless.json: Name: the key is missing");
    EXPECT_EQ(FailureOf([&] { resources.Load<Room>("None"); }), "None.json: the file is missing");
    EXPECT_EQ(FailureOf([&] { resources.Setting<int>("Sea"); }), "settings.json: Sea: the key is missing");
}

struct Storage : testing::Test, Support::TestRun {
    // The paths are taken by value because the coroutine goes on after the call, when references
    // to the caller's strings could be gone. The result or the error text ends up in Outcome.
    Routine Copy(std::string from, std::string to) {
        try {
            const auto text = co_await Files::Current().ReadAsync(from);
            co_await Files::Current().WriteAsync(to, text.value_or("missing"));
            Outcome = "copied";
        } catch (const Error& error) {
            Outcome = error.what();
        }
    }

    const std::string File = Data / "file";
    std::string Outcome;
};

TEST_F(Storage, AWriteThatFailsAtAnyStepLeavesTheOldFileAndNothingElse) {
    auto& files = Files::Current();
    files.Write(File, "old");
    // Each round replaces the hook, so exactly one step of the write fails.
    for (const FileStep failing : {FileStep::Create, FileStep::Write, FileStep::Flush, FileStep::Rename}) {
        files.SetStepHook([failing](FileStep step, const std::string&) {
            if (step == failing) {
                throw Error("disk full");
            }
        });
        EXPECT_THROW(files.Write(File, "new"), Error);
        EXPECT_EQ(files.Read(File), "old");
        // Just the old file is left, so the temporary one was cleared away whichever step failed.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Data.Path()), {}), 1);
    }
}

TEST_F(Storage, AMissingFileIsNothingButAnUnreadableOneIsAFailure) {
    namespace fs = std::filesystem;
    EXPECT_FALSE(Files::Current().Read(File));
    // None of these may block or fill the memory.
    const std::pair<std::function<void(const std::string&)>, std::string> cases[] = {
        {[](const std::string& path) { fs::create_directory(path); }, ": it is not a regular file"},
        {[](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, ": it is not a regular file"},
        {[](const std::string& path) { fs::create_symlink("/dev/zero", path); }, ": it is not a regular file"},
        {[this](const std::string& path) {
             Data.Write("large", "");
             // Sets the length without writing the content, and one byte above the limit is enough
             // to be refused.
             fs::resize_file(Data / "large", MostFileBytes + 1);
             fs::rename(Data / "large", path);
         },
         ": it is larger than 64 MiB"},
    };
    for (const auto& [make, failure] : cases) {
        const std::string path = Data / "odd";
        make(path);
        // Reads through the asynchronous path, whose error must come back to the routine within
        // the next frame.
        StartRoutine(Root(), Copy(path, File));
        Frame();
        EXPECT_EQ(Outcome, "Cannot read " + path + failure);
        // Frees the name for the next case. For a symbolic link this removes the link and not what
        // it points to.
        fs::remove(path);
    }
}

TEST_F(Storage, WhatStandsInPlaceOfTheTemporaryFileIsLeftAlone) {
    namespace fs = std::filesystem;
    const std::string temporary = File + ".tmp";
    Data.Write("target", "untouched");
    const std::function<void()> cases[] = {
        [&] { fs::create_directory(temporary); },
        [&] { fs::create_symlink(Data / "target", temporary); },
        [&] { ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0); },
        // Left by a run of another user, or made read-only by the player.
        [&] {
            Data.Write("file.tmp", "left over");
            fs::permissions(temporary, fs::perms::owner_read);
        },
    };
    // Root may write a read-only file, and a player may not.
    const Support::WithoutOverridingModes rights;
    const auto modeOf = [](const std::string& path) {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode;
    };
    // A mask that leaves the group and the others the right to read, as a desktop's usually does.
    const mode_t mask = ::umask(022);
    Files::Current().Write(File, "plain");
    // Taken while nothing stood in the way, as the measure for the writes below.
    const mode_t plainMode = modeOf(File);
    for (const auto& make : cases) {
        make();
        // Two writes, because the obstacle is still there after the first and must not stop the
        // second.
        for (const std::string text : {"first", "second"}) {
            Files::Current().Write(File, text);
            EXPECT_EQ(ReadFile(File), text);
            // A file that came about by way of another temporary name must not end up with
            // narrower or wider rights.
            EXPECT_EQ(modeOf(File), plainMode);
        }
        // Looks at the link itself, where exists() on the path would follow it to its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(temporary)));
        EXPECT_EQ(ReadFile(Data / "target"), "untouched");
        // The file, the target and the obstacle. A fourth entry would be a temporary file left
        // behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(Data.Path()), {}), 3);
        fs::remove(temporary);
    }
    ::umask(mask);
}

TEST_F(Storage, AQuitFinishesTheOperationsUnderWayFirst) {
    Data.Write("source", "text");
    StartRoutine(Root(), Copy(Data / "source", File));
    // No frame runs between the start and the quit, so the copy can be complete here only if
    // quitting waited for it before telling its subscribers.
    const Subscription quitting = App().Quitting.Subscribe([this] { EXPECT_EQ(Outcome, "copied"); });
    App().Quit();
    EXPECT_EQ(ReadFile(File), "text");
}

TEST_F(Storage, AnOperationMayOutliveItsRoutine) {
    Object& owner = Root().AddChild("Owner");
    // Stopping the routine at once drops whoever waits for the write, and the write itself still
    // has to reach the disk.
    StartRoutine(owner, Files::Current().WriteAsync(File, "text")).Stop();
    Restart();
    EXPECT_EQ(ReadFile(File), "text");
}

TEST_F(Storage, NothingIsWrittenIntoADataFolderThatAnotherGameTookFromThisOne) {
    namespace fs = std::filesystem;
    const std::string away = Data.Path() + ".away";
    // The path now leads to whatever the other game puts there, while this run still knows its
    // folder by the same name.
    fs::rename(Data.Path(), away);
    const FolderLock otherGame(Data.Path());
    Data.Write("file", "the other game's");
    auto& files = Files::Current();
    // Outside the folder, before the loss is found.
    files.Write(away + "/source", "this game's");
    const std::function<void()> writes[] = {
        [&] { files.Write(File, "this game's"); },
        [&] { files.Append(File, "this game's"); },
        [&] { files.Rename(File, File + ".moved"); },
        [&] { files.MakeFolder(Data / "cloud"); },
        [&] {
            StartRoutine(Root(), Copy(away + "/source", File));
            Frame();
            // The routine catches the error and keeps its text, so it is thrown again for the
            // check below. With any other outcome nothing is thrown and the check fails.
            if (Outcome == App().DataFolderLoss()) {
                throw FolderLost("{}", Outcome);
            }
        },
    };
    for (const auto& write : writes) {
        EXPECT_THROW(write(), FolderLost);
        EXPECT_EQ(ReadFile(File), "the other game's");
        // No write has left so much as a temporary file or a folder beside the other game's file.
        EXPECT_EQ(std::distance(fs::directory_iterator(Data.Path()), {}), 1);
    }
    // Nor outside it after that, where a setting may have put the cloud folder that the other game writes too.
    EXPECT_THROW(files.Write(away + "/source", "this game's again"), FolderLost);
    EXPECT_EQ(ReadFile(away + "/source"), "this game's");
    const std::string loss = fmt::format("Another game holds the data folder {} since it was taken away from this "
                                         "one, and nothing more of this run is written there",
                                         Data.Path());
    EXPECT_EQ(App().DataFolderLoss(), loss);
    // Told once, by the run's end, which fails with it.
    EXPECT_EQ(Log::ProblemCount(), 0);
    App().Quit();
    // The quit reports the loss as its one failure, with a full stop added.
    EXPECT_EQ(App().Failures(), std::vector<std::string>{loss + "."});
    // The moved folder has a name that the fixture does not know, so the test removes it itself.
    fs::remove_all(away);
}

TEST_F(Storage, PreferencesOutliveTheRunAndADamagedFileCountsAsEmpty) {
    Preferences::Current().Set("Language", 30);
    // Nothing is saved by hand, so the value lasts only if the run writes it before it is over.
    Restart();
    EXPECT_EQ(Preferences::Current().Get("Language"), 30);

    Data.Write("preferences.json", "{\"Language\": tr");
    Restart();
    // The text breaks off in the middle of a value. The preferences then start empty and log one
    // problem, and the run goes on.
    EXPECT_FALSE(Preferences::Current().Get("Language"));
    EXPECT_EQ(Log::ProblemCount(), 1);
}

} // namespace
} // namespace Engine
