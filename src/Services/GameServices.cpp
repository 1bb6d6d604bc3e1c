/*
 * Keeps saved games as files in one folder, and turns failures of the disk into answers of false
 * or nullopt. Each request first awaits its own Conduct; SignIn ends there, while the others go on
 * to the disk. Open judges whether the folder can be used, and Commit makes it when it has not
 * been seen yet. The two share _hasSeenFolder, which tells a folder that was never made from one
 * that has vanished.
 */
#include "Services/GameServices.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"
#include "Engine/Storage/Resources.h"

#include <filesystem>

namespace Services {

namespace fs = std::filesystem;

namespace {

// Compares the paths as text and does not ask the disk, so links are not followed. Seen from
// /data, /data/cloud becomes "cloud" and is within, while /mnt/cloud becomes "../mnt/cloud" and is
// not. An empty result means that no relative path exists.
bool IsWithin(const fs::path& inner, const fs::path& outer) {
    const fs::path way = inner.lexically_normal().lexically_relative(outer.lexically_normal());
    return !way.empty() && *way.begin() != "..";
}

} // namespace

// _folder is declared before _isInDataFolder, and so is ready when IsWithin reads it.
LocalGameServices::LocalGameServices()
    : _folder(fs::path(Engine::Application::Current().DataFolder()) /
              Engine::Resources::Current().Setting<std::string>("CloudFolder")),
      _isInDataFolder(IsWithin(_folder, Engine::Application::Current().DataFolder())) {}

LocalGameServices& LocalGameServices::Current() {
    return Engine::Static<LocalGameServices>();
}

Engine::Task<bool> LocalGameServices::SignIn(SignInMode) {
    return Consider(SigningIn);
}

Engine::Task<bool> LocalGameServices::Open(std::string) {
    const bool isWilling = co_await Consider(Opening);
    if (!isWilling) {
        co_return false;
    }
    // The first commit makes the folder. One that goes away later is a drive that was taken out, not a fresh start;
    // unless it went with the data folder that held it, which is then made again for the game's saves.
    auto& application = Engine::Application::Current();
    // With an error code, status does not throw. A path that cannot be examined then counts below
    // as one that does not exist.
    std::error_code ignored;
    const fs::file_status status = fs::status(_folder, ignored);
    if (fs::is_directory(status)) {
        _hasSeenFolder = true;
        _dataFolderRemakes = application.DataFolderRemakes();
    } else if (fs::exists(status)) {
        Complain(fmt::format("{} is not a folder, and is left as it is", _folder));
        co_return false;
    } else if (_hasSeenFolder) {
        try {
            if (_isInDataFolder) {
                Engine::Files::Current().Pass(application.DataFolder());
            }
        } catch (const Engine::FolderLost&) {
            co_return false;
        } catch (const Engine::Error& error) {
            Complain(error.what());
            co_return false;
        }
        // If the folder was last seen at a count of 0 and the count is still 0, the folder went
        // away by itself and the request fails. At 1, the data folder was made anew and took this
        // one with it. A folder outside the data folder has no such excuse.
        if (!_isInDataFolder || application.DataFolderRemakes() == _dataFolderRemakes) {
            Complain(fmt::format("The folder {} is gone", _folder));
            co_return false;
        }
        // Lets the next Commit make the folder again.
        _hasSeenFolder = false;
    }
    co_return true;
}

Engine::Task<std::optional<std::string>> LocalGameServices::Read(std::string name) {
    const bool isWilling = co_await Consider(Reading);
    if (!isWilling) {
        co_return std::nullopt;
    }
    try {
        const auto bytes = co_await Engine::Files::Current().ReadAsync(_folder + "/" + name);
        // A file without contents to give reads as an empty save; nullopt is kept for failures.
        co_return bytes.value_or("");
    } catch (const Engine::Error& error) {
        Complain(error.what());
        co_return std::nullopt;
    }
}

Engine::Task<bool> LocalGameServices::Commit(std::string name, std::string bytes, SavedGameMetadata metadata) {
    const bool isWilling = co_await Consider(Committing);
    if (!isWilling) {
        co_return false;
    }
    const std::string file = _folder + "/" + name;
    try {
        if (!_hasSeenFolder) {
            Engine::Files::Current().MakeFolder(_folder);
            _hasSeenFolder = true;
        }
        // The save goes first: if its write throws, the metadata beside it stays as it was.
        co_await Engine::Files::Current().WriteAsync(file, std::move(bytes));
        co_await Engine::Files::Current().WriteAsync(file + ".metadata.json", Engine::ToJson(metadata));
    } catch (const Engine::FolderLost&) {
        // The folder's loss has been told, and the run ends in failure.
        co_return false;
    } catch (const Engine::Error& error) {
        Complain(error.what());
        co_return false;
    }
    // A success forgets the last problem, so that the same one is logged again if it returns.
    _lastProblem.clear();
    co_return true;
}

void LocalGameServices::Complain(const std::string& problem) {
    if (std::exchange(_lastProblem, problem) != problem) {
        Engine::Log::Warning("{}. The cloud copy is out of reach; the save on this device is not affected.", problem);
    }
}

} // namespace Services
