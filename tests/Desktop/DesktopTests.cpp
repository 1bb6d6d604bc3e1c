#include "Drive/Driver.h"
#include "Engine/Interface/RectTransform.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/Saving/StartingSavedData.h"
#include "Platform/Offscreen.h"
#include "Platform/System.h"
#include "Support/TemporaryFolder.h"
#include "Zelt/Saving/LocalSaveLoad.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <thread>

// The real program, in a real window on a virtual X server.

namespace {

using namespace std::chrono_literals;
using Engine::Vector2Int;
using Words = std::vector<std::string>;

constexpr Vector2Int ScreenSize{324, 720};

/// Other processes run in real time, so all that these tests can do is look again and again.
bool Eventually(const std::function<bool()>& condition, std::chrono::seconds patience = 60s) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

/// A command that may start with settings for its environment. It never outlives the test.
class Process : Engine::Pinned {
public:
    enum class Output {
        ToFile,
        /// To a pipe whose reader has gone.
        Gone
    };

    explicit Process(Words command, Output to = Output::ToFile) {
        command.insert(command.begin(), {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER"});
        std::vector<char*> arguments(command.size() + 1);
        std::ranges::transform(command, arguments.begin(), [](std::string& word) { return word.data(); });
        int output = ::open((_folder / "output").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        if (to == Output::Gone) {
            std::array<int, 2> pipe{};
            EXPECT_EQ(::pipe2(pipe.data(), O_CLOEXEC), 0);
            ::close(pipe[0]);
            ::close(std::exchange(output, pipe[1]));
        }
        _id = ::fork();
        if (_id == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);
            // As a desktop starts a program, whatever ran the tests ignored or held back.
            for (int number = 1; number <= SIGRTMAX; ++number) {
                std::signal(number, SIG_DFL);
            }
            sigset_t none;
            sigemptyset(&none);
            ::sigprocmask(SIG_SETMASK, &none, nullptr);
            ::dup2(output, STDOUT_FILENO);
            ::dup2(output, STDERR_FILENO);
            ::execvp(arguments[0], arguments.data());
            ::_exit(127);
        }
        ::close(output);
    }

    ~Process() { Terminate(); }

    std::string Output() const { return Engine::ReadFile(_folder / "output").value(); }

    /// Gives the exit code, or -1 if it did not come to a proper end.
    int Wait() {
        int status = 0;
        if (_id > 0 && !Eventually([&] { return ::waitpid(_id, &status, WNOHANG) != 0; })) {
            ::kill(_id, SIGKILL);
            ::waitpid(_id, &status, 0);
        }
        _id = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int Terminate() {
        Signal(SIGTERM);
        return Wait();
    }

    void Signal(int number) const {
        if (_id > 0) {
            ::kill(_id, number);
        }
    }

    pid_t Id() const { return _id; }

private:
    Support::TemporaryFolder _folder;
    pid_t _id;
};

/// How the middle of a control looks when the game is drawn without a window. Pixels count from the top left.
struct Sight {
    static Sight Of(std::string_view path) {
        const Engine::Box2 area = Engine::RectTransform::Of(Drive::Driver::Find(path)).OnScreen().Area;
        return {{area.Center().x, ScreenSize.y - area.Center().y}, area.Size() * 0.35F, Platform::Offscreen().Shot()};
    }

    Vector2Int Center;
    Vector2Int Reach;
    Platform::Bitmap Shot;
};

/// A sound server that takes every connection and never says a word, as one that hangs would.
class SilentSoundServer : Engine::Pinned {
public:
    SilentSoundServer() : _socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        _folder.Path().copy(address.sun_path, sizeof(address.sun_path) - 8);
        std::strcat(address.sun_path, "/native");
        EXPECT_EQ(::bind(_socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(_socket, 8), 0);
        _accepting = std::jthread([this] {
            for (int client = 0; (client = ::accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
                const std::scoped_lock lock(_mutex);
                _clients.push_back(client);
            }
        });
    }

    ~SilentSoundServer() {
        ::shutdown(_socket, SHUT_RDWR);
        _accepting.join();
        ::close(_socket);
        for (const int client : _clients) {
            ::close(client);
        }
    }

    /// For the sound library's own setting.
    std::string Address() const { return "unix:" + _folder / "native"; }

    /// Somebody waits for an answer on a connection that is still open.
    bool IsWaitedFor() {
        const std::scoped_lock lock(_mutex);
        return std::ranges::any_of(_clients, [](int client) {
            pollfd state{.fd = client, .events = POLLRDHUP, .revents = 0};
            return ::poll(&state, 1, 0) == 0;
        });
    }

private:
    Support::TemporaryFolder _folder;
    int _socket;
    std::mutex _mutex;
    std::vector<int> _clients;
    std::jthread _accepting;
};

class Desktop : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(Eventually([this] { return Engine::ReadFile(_files / "display").value_or("").ends_with('\n'); }))
            << _server.Output();
        _display = fmt::format("DISPLAY=:{}", std::stoi(*Engine::ReadFile(_files / "display")));
    }

    Words Marigold(const Words& environment, const Words& options) const {
        Words command{_display, "LC_ALL=en_GB.UTF-8", "ALSOFT_DRIVERS=null"};
        command.insert(command.end(), environment.begin(), environment.end());
        command.push_back(Engine::ProgramFolder() + "/marigold");
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    bool Shows(const Sight& sight) const {
        // The server keeps its screen in a file that ends with the pixels, blue first.
        const std::string file = Engine::ReadFile(_files / "Xvfb_screen0").value();
        const std::string_view pixels = std::string_view(file).substr(file.size() - 4 * sight.Shot.Pixels.size());
        for (int y = sight.Center.y - sight.Reach.y; y < sight.Center.y + sight.Reach.y; ++y) {
            for (int x = sight.Center.x - sight.Reach.x; x < sight.Center.x + sight.Reach.x; ++x) {
                const auto red = static_cast<std::uint8_t>(pixels[4 * (y * ScreenSize.x + x) + 2]);
                if (std::abs(red - sight.Shot.At(x, y).r) > 8) {
                    return false;
                }
            }
        }
        return true;
    }

    /// The first row from the top where the column is not black, as the empty screen is.
    std::optional<int> FirstLitRow(int x) const {
        const std::string file = Engine::ReadFile(_files / "Xvfb_screen0").value();
        const std::string_view pixels = std::string_view(file).substr(file.size() - 4 * ScreenSize.x * ScreenSize.y);
        for (int y = 0; y < ScreenSize.y; ++y) {
            const std::string_view pixel = pixels.substr(4 * (y * ScreenSize.x + x), 3);
            if (std::ranges::any_of(pixel, [](char channel) { return static_cast<std::uint8_t>(channel) > 32; })) {
                return y;
            }
        }
        return std::nullopt;
    }

    /// A key, for whatever the pointer is on.
    void PressAt(Vector2Int pixel, const std::string& key) const {
        Process keyboard(
            {_display, "xdotool", "mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "key", key});
        EXPECT_EQ(keyboard.Wait(), 0) << keyboard.Output();
    }

    void Click(Vector2Int pixel) const {
        Process mouse(
            {_display, "xdotool", "mousemove", std::to_string(pixel.x), std::to_string(pixel.y), "click", "1"});
        EXPECT_EQ(mouse.Wait(), 0) << mouse.Output();
    }

    /// A control looks ready a moment before it takes clicks, so one that has had no effect is tried again.
    bool ClickThrough(const Sight& control, const Sight& result) const {
        return Eventually([&] {
            if (Shows(control)) {
                Click(control.Center);
            }
            return Eventually([&] { return Shows(result); }, 10s);
        });
    }

    /// The game's window. The search walks every window of the screen, and fails if one of them closes meanwhile.
    std::string WindowOf(const Process& game) const {
        Process search({_display, "xdotool", "search", "--pid", std::to_string(game.Id())});
        EXPECT_EQ(search.Wait(), 0) << search.Output();
        return search.Output().substr(0, search.Output().find('\n'));
    }

    void Resize(const std::string& window, Vector2Int size) const {
        Process resizing({_display, "xdotool", "windowsize", window, std::to_string(size.x), std::to_string(size.y)});
        EXPECT_EQ(resizing.Wait(), 0) << resizing.Output();
    }

    /// Ends the virtual X server, and with it every connection to it.
    void EndDisplay() { _server.Terminate(); }

    /// By their numbers, the screen's own among them.
    Words VisibleWindows() const {
        Process search({_display, "xdotool", "search", "--maxdepth", "1", "--onlyvisible", ""});
        search.Wait();
        Words windows;
        std::istringstream lines(search.Output());
        for (std::string line; std::getline(lines, line);) {
            windows.push_back(line);
        }
        return windows;
    }

    /// The one window that has the keyboard takes the key.
    void PressIn(const std::string& window, const std::string& key) const {
        Process keyboard({_display, "xdotool", "windowfocus", window, "key", key});
        EXPECT_EQ(keyboard.Wait(), 0) << keyboard.Output();
    }

    Support::TemporaryFolder Data;

private:
    Support::TemporaryFolder _files;
    Process _server{{"sh", "-c",
                     R"(exec Xvfb -displayfd 3 -noreset -nocursor -fbdir "$0" -screen 0 "$1" 3>"$0/display")",
                     _files.Path(), fmt::format("{}x{}x24", ScreenSize.x, ScreenSize.y)}};
    std::string _display;
};

TEST_F(Desktop, SettingChangedWithTheMouseIsSavedAtTermination) {
    constexpr std::string_view Gear = "Hud/TopBar/Settings";
    constexpr std::string_view Music = "Windows/SettingsWindow/Panel/Body/Switches/Music";
    std::vector<Sight> sights;
    {
        // It ends before the game starts, which would find the folder taken otherwise.
        Drive::Driver rehearsal({.DataFolder = Data.Path(), .Now = Platform::SystemClock().Now(), .Size = ScreenSize});
        auto save = Game::Core::Saving::StartingSavedData::GetData();
        save.IsNew = save.SystemInfo.IsNew = false;
        save.TutorialInfo.IsTutorialCompleted = true;
        Drive::Driver::PlantSave(save);
        rehearsal.Ready();
        for (const std::string_view control : {Gear, Music}) {
            sights.push_back(Sight::Of(control));
            rehearsal.Tap(control);
            rehearsal.Wait(1);
        }
        sights.push_back(Sight::Of(Music));
        rehearsal.Restart();
        Drive::Driver::PlantSave(save);
    }

    Process game(Marigold({}, {"--data-dir", Data.Path(), "--size", fmt::format("{}x{}", ScreenSize.x, ScreenSize.y)}));
    ASSERT_TRUE(Eventually([&] { return Shows(sights[0]); })) << game.Output();
    ASSERT_TRUE(ClickThrough(sights[0], sights[1])) << game.Output();
    ASSERT_TRUE(ClickThrough(sights[1], sights[2])) << game.Output();
    ASSERT_EQ(game.Terminate(), 0) << game.Output();

    // The cipher is a setting of the game's content.
    const Drive::Driver reader({.DataFolder = Data.Path()});
    const std::string text = Engine::ReadFile(Data / Zelt::Saving::MainFileName).value();
    const auto settings = Game::Core::Saving::SaveLoadDataConvertor::TryGetData(text, true).value().Settings;
    EXPECT_FALSE(settings.IsMusicOn);
    EXPECT_TRUE(settings.IsSoundOn);
}

TEST_F(Desktop, SecondGameOnAFolderIsRefusedInALineAndABox) {
    const Engine::FolderLock firstGame(Data.Path());
    Process game(Marigold({}, {"--data-dir", Data.Path()}));
    std::optional<int> top;
    ASSERT_TRUE(Eventually([&] { return (top = FirstLitRow(ScreenSize.x / 2)).has_value(); })) << game.Output();
    // The box takes the key for its one button while the pointer is on it.
    PressAt({ScreenSize.x / 2, *top + 20}, "Return");
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_EQ(game.Output(), fmt::format("marigold: Another game is using the data folder {}. Close it, or name "
                                         "another with --data-dir.\n",
                                         Data.Path()));
}

TEST_F(Desktop, BadStartGivesOneLineAndLeavesTheSave) {
    Data.Write(Zelt::Saving::MainFileName, "the save");
    const Support::TemporaryFolder other;
    other.Write("file", "");
    other.Write("model/Models/Cafe/Chair.json", R"({"Shapes": [{"Box": "big"}]})");
    other.Write("icon/Icons/Coin.svg", R"(<svg viewBox="0 0 8 8"><circle r=)");
    const Engine::FolderLock firstGame(other / "taken");

    struct Case {
        Words Environment;
        Words Options;
        std::string Message;
    };
    const Case cases[] = {
        {{}, {"--data-dir", Data.Path(), "--fast"}, "--fast"},
        {{}, {"--data-dir", Data.Path(), "--size", "0x720"}, "--size"},
        {{"DISPLAY="}, {"--data-dir", Data.Path()}, "no display"},
        {{"MESA_GLES_VERSION_OVERRIDE=2.0"}, {"--data-dir", Data.Path()}, "OpenGL ES 3"},
        {{"XDG_DATA_HOME=" + other / "file"}, {}, "file/marigold-mall"},
        // Without a display, where the line is all there is of it.
        {{"DISPLAY="}, {"--data-dir", other / "taken"}, "Another game is using the data folder " + other / "taken"},
        {{}, {"--data-dir", Data.Path(), "--content", other / "model"}, "Chair.json: Shapes[0].Box"},
        {{}, {"--data-dir", Data.Path(), "--content", other / "icon"}, "Coin.svg"},
    };
    for (const Case& each : cases) {
        Process game(Marigold(each.Environment, each.Options));
        EXPECT_EQ(game.Wait(), 1) << each.Message;
        const std::string output = game.Output();
        EXPECT_NE(output.find(each.Message), std::string::npos) << output;
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }
    EXPECT_EQ(Engine::ReadFile(Data / Zelt::Saving::MainFileName), "the save");
}

TEST_F(Desktop, AMistakeInTheContentStopsTheWindowAndTheDriverWithTheSameLine) {
    const Support::TemporaryFolder content;
    std::filesystem::copy(Engine::ProgramFolder() + "/content/", content.Path(),
                          std::filesystem::copy_options::recursive);
    const std::string grocer = "Data/Rooms/03-Grocer.json";
    std::string text = Engine::ReadFile(content / grocer).value();
    text.replace(text.find("Models/Grocer/Picture"), 21, "Models/Grocer/Pictre");
    content.Write(grocer, text);
    content.Write("script", "ready\n");
    const std::string line = "Data/Rooms/03-Grocer.json: Icon: Models/Grocer/Pictre.json: the file is missing\n";

    Process game(Marigold({}, {"--data-dir", Data.Path(), "--content", content.Path()}));
    EXPECT_EQ(game.Wait(), 1);
    EXPECT_EQ(game.Output(), "marigold: " + line);
    Process driver({Engine::ProgramFolder() + "/marigold-drive", "--data-dir", Data.Path(), "--content", content.Path(),
                    content / "script"});
    EXPECT_EQ(driver.Wait(), 1);
    EXPECT_EQ(driver.Output(), "marigold-drive: " + line);
}

} // namespace

TEST_F(Desktop, EveryEndGoesThroughTheSave) {
    enum class Way { Signal, OversizedWindow, DisplayGone };
    struct End {
        std::string Name;
        Way How;
        int Signal = 0;
        Words Environment;
        /// A line is logged at the start, to a standard error that nobody reads any more.
        bool IsErrorOutputGone = false;
        int ExitCode = 0;
        std::string Says;
    };
    SilentSoundServer sound;
    const std::vector<End> ends = {
        {"SIGTERM", Way::Signal, SIGTERM},
        {"SIGINT", Way::Signal, SIGINT},
        {"SIGHUP", Way::Signal, SIGHUP},
        {"SIGQUIT", Way::Signal, SIGQUIT},
        {"SIGUSR1", Way::Signal, SIGUSR1},
        {"SIGUSR2", Way::Signal, SIGUSR2},
        {"SIGALRM", Way::Signal, SIGALRM},
        {"SIGXCPU", Way::Signal, SIGXCPU},
        {"SIGRTMIN", Way::Signal, SIGRTMIN},
        {"a dead standard error", Way::Signal, SIGTERM, {}, true},
        {"a sound server that never answers",
         Way::Signal,
         SIGTERM,
         {"ALSOFT_DRIVERS=pulse", "PULSE_SERVER=" + sound.Address()}},
        {"a window too big for the graphics driver", Way::OversizedWindow, 0, {}, false, 1, "Try a smaller window."},
        {"the display's end", Way::DisplayGone, 0, {}, false, 0, "The connection to the display was lost"},
    };

    // All at once, so that the table takes the time of one.
    std::vector<std::unique_ptr<Support::TemporaryFolder>> folders;
    std::vector<std::unique_ptr<Process>> games;
    for (const End& end : ends) {
        const auto& data = *folders.emplace_back(std::make_unique<Support::TemporaryFolder>());
        if (end.IsErrorOutputGone) {
            data.Write("cloud/save_data", "damaged");
        }
        games.push_back(
            std::make_unique<Process>(Marigold(end.Environment, {"--data-dir", data.Path(), "--size", "54x120"}),
                                      end.IsErrorOutputGone ? Process::Output::Gone : Process::Output::ToFile));
    }
    // The load writes the backup, and then the game is played for more than a second.
    for (std::size_t i = 0; i < ends.size(); ++i) {
        EXPECT_TRUE(Eventually([&] { return std::filesystem::exists(*folders[i] / Zelt::Saving::BackupFileName); }))
            << ends[i].Name << ": " << games[i]->Output();
    }
    std::this_thread::sleep_for(1500ms);
    EXPECT_TRUE(sound.IsWaitedFor()) << "The game got this far only once the sound server was given up";

    // A record made after the end was asked for holds all the play up to the end, however long ago the last autosave.
    const auto now = [] { return Engine::ToFileTime(Platform::SystemClock().Now()); };
    std::vector<std::int64_t> askedAt(ends.size());
    std::vector<int> exitCodes(ends.size());
    // Found while every window still stands.
    std::vector<std::string> windows(ends.size());
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (ends[i].How == Way::OversizedWindow) {
            windows[i] = WindowOf(*games[i]);
        }
    }
    for (std::size_t i = 0; i < ends.size(); ++i) {
        askedAt[i] = now();
        if (ends[i].How == Way::Signal) {
            games[i]->Signal(ends[i].Signal);
        } else if (ends[i].How == Way::OversizedWindow) {
            // Wider than any picture that the driver can draw into, and yet quick to make.
            Resize(windows[i], {17000, 4});
        }
    }
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (ends[i].How != Way::DisplayGone) {
            exitCodes[i] = games[i]->Wait();
        }
    }
    const std::int64_t displayEndedAt = now();
    EndDisplay();
    for (std::size_t i = 0; i < ends.size(); ++i) {
        if (ends[i].How == Way::DisplayGone) {
            exitCodes[i] = games[i]->Wait();
        }
    }

    const Support::TemporaryFolder spare;
    const Drive::Driver reader({.DataFolder = spare.Path()});
    for (std::size_t i = 0; i < ends.size(); ++i) {
        const End& end = ends[i];
        const std::string output = end.IsErrorOutputGone ? "" : games[i]->Output();
        EXPECT_EQ(exitCodes[i], end.ExitCode) << end.Name << ": " << output;
        EXPECT_NE(output.find(end.Says), std::string::npos) << end.Name << ": " << output;
        const auto text = Engine::ReadFile(*folders[i] / Zelt::Saving::MainFileName);
        const auto saved = Game::Core::Saving::SaveLoadDataConvertor::TryGetData(text.value_or(""), true);
        EXPECT_GE(saved ? saved->SystemInfo.DateSaved : 0, end.How == Way::DisplayGone ? displayEndedAt : askedAt[i])
            << end.Name << ": the end was not saved. " << output;
    }
}

TEST_F(Desktop, SaveThatFailsAtTheEndIsShownInABoxBeforeTheWindowCloses) {
    // Files as small as those of the start can be written, and the save at the end cannot: as on a disk that is full.
    const Words smallFiles{"prlimit", "--fsize=4096"};
    Process game(Marigold(smallFiles, {"--data-dir", Data.Path()}));
    ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(Data / Zelt::Saving::BackupFileName); }))
        << game.Output();
    std::this_thread::sleep_for(500ms);
    const Words before = VisibleWindows();
    game.Signal(SIGTERM);

    // The box, and the game's window is still there.
    Words after;
    ASSERT_TRUE(Eventually([&] { return (after = VisibleWindows()).size() == before.size() + 1; })) << game.Output();
    EXPECT_TRUE(std::ranges::all_of(
        before, [&](const std::string& window) { return std::ranges::find(after, window) != after.end(); }));
    const auto box = std::ranges::find_if(
        after, [&](const std::string& window) { return std::ranges::find(before, window) == before.end(); });
    PressIn(*box, "Return");
    EXPECT_EQ(game.Wait(), 1);
    const std::string output = game.Output();
    EXPECT_TRUE(output.starts_with("marigold: The game could not be saved.")) << output;
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_FALSE(std::filesystem::exists(Data / Zelt::Saving::MainFileName));
}
