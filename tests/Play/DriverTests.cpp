/*
 * Plays the game through text scripts and through the driver directly, and checks the reports,
 * error messages, touches and saves that come of it. The Script fixture hands itself to RunScript,
 * so script lines and direct calls such as TakeReport act on one running game, and each Run goes
 * on from where the last one left it. The tests named Driver build what they need themselves.
 */
#include "Drive/Monkey.h"
#include "Drive/Script.h"
#include "Engine/Drawing/Camera.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/Json.h"
#include "Support/PlayTest.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Script : public Support::PlayTest {
protected:
    // An error from the script passes through to the caller, which is what lets tests match its
    // message.
    std::string Run(const std::string& lines, Drive::ScriptEnd end = Drive::ScriptEnd::LastLine) {
        std::istringstream script(lines);
        std::ostringstream output;
        EXPECT_EQ(Drive::RunScript(*this, script, output), end);
        return output.str();
    }
};

TEST_F(Script, ReportsANewGame) {
    // The script ends at kill, so the output holds one report and parses as a single JSON value.
    const auto report = Engine::FromJson<Drive::Report>(
        Run("# A new player\nready\n\n  wait 0.5 # and no more\nreport\nkill\nreport", Drive::ScriptEnd::Kill));
    EXPECT_EQ(report.Money, 1500);
    EXPECT_THAT(report.OpenRooms, testing::ElementsAre(1, 14));
    EXPECT_FALSE(report.TutorialCompleted);
    EXPECT_GT(report.Frame.MaxUs, report.Frame.MeanUs);
    // The script's own report used up the frame times, and no frame has run since.
    EXPECT_EQ(TakeReport().Frame.MaxUs, 0);
}

TEST_F(Script, NamesTheLineThatCannotBeCarriedOut) {
    const std::pair<const char*, const char*> cases[] = {
        {"\nfly", "script line 2: There is no command \"fly\""},
        {"wait", "script line 1: An argument is missing"},
        {"wait soon", "\"soon\" is not a usable number"},
        {"wait nan", "\"nan\" is not a usable number"},
        {"wait 0 1", "\"1\" is one argument too many"},
        {"tap No/Such Thing", "There is no object No/Such Thing"},
    };
    for (const auto& [script, message] : cases) {
        EXPECT_THAT([&] { Run(script); }, ThrowsMessage<Engine::Error>(HasSubstr(message)));
    }
}

TEST_F(Script, TouchesGoWhereAPlayersWould) {
    ReadyFrom(Drive::LateGame());
    // Whatever greets a returning player is in the way.
    while (!CanTap("Hud/TopBar/Settings")) {
        Run("back\nwait 1");
        ASSERT_LT(Engine::Clock::Current().Seconds(), 10);
    }
    const Engine::Camera& camera = *Engine::Camera::Main();
    // The script's y runs down the screen and the camera's runs up. Dragging from 540 to 640
    // therefore takes this point from 540 to somewhere below 500.
    const Engine::Vector3 ground = camera.ScreenToGround({243, 540});
    Run("drag 243 540 243 640");
    EXPECT_LT(camera.WorldToScreen(ground).y, 500) << "the world follows the finger downwards";
    const float size = camera.Size();
    Run("zoom 1.25\nwait 1");
    // Zooming in divides the camera's size: by 1.25, a size of 10 becomes 8.
    EXPECT_NEAR(size / camera.Size(), 1.25, 0.1);

    EXPECT_THAT(Run("list"), HasSubstr("Hud/TopBar/Settings\n"));
    Run("tap Hud/TopBar/Settings\nwait 1");
    EXPECT_THAT(TakeReport().Windows, testing::SizeIs(1));
    // The open window covers the button, and the error names what is in the way.
    EXPECT_THAT([&] { Run("tap Hud/TopBar/Settings"); }, ThrowsMessage<Engine::Error>(HasSubstr("SettingsWindow")));
    Run("back\nwait 1");
    EXPECT_THAT(TakeReport().Windows, testing::IsEmpty());
}

TEST(Driver, SameSeedAndTouchesGiveTheSameSave) {
    const auto play = [](std::uint64_t seed) {
        const Support::TemporaryFolder folder;
        Drive::Driver game({.DataFolder = folder.Path(), .Seed = seed});
        Drive::Driver::PlantSave(Drive::LateGame());
        game.Ready();
        Drive::Monkey(game, 10);
        game.Quit();
        // Read after Quit and before the folder goes with the end of the lambda.
        return Engine::ReadFile(folder / "saved.data.zelt").value();
    };
    EXPECT_EQ(play(7), play(7));
}

TEST(Driver, FrameMeterFindsThePercentile) {
    Drive::FrameMeter meter;
    for (int microseconds = 1; microseconds <= 1000; ++microseconds) {
        meter.Add(microseconds);
    }
    EXPECT_EQ(meter.Read().MeanUs, 500.5);
    // Within one per cent: from 980.1 to 999.9. The mean and the maximum have to be exact.
    EXPECT_NEAR(meter.Read().P99Us, 990, 9.9);
    EXPECT_EQ(meter.Read().MaxUs, 1000);
}

} // namespace
