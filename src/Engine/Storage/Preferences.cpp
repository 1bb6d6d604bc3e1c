/*
 * Loads all the numbers once in the constructor, answers Get from memory and rewrites the whole
 * file for each Set that changes something. Memory is changed before the file, so a failed write
 * still leaves the new value for this run.
 */
#include "Engine/Storage/Preferences.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"
#include "Engine/Storage/FolderLock.h"
#include "Engine/Storage/Json.h"

namespace Engine {

Preferences::Preferences() : _path(Application::Current().DataFolder() + "/preferences.json") {
    try {
        // A missing file reads as an empty object. If reading or parsing throws, the assignment is
        // not reached and _values stays empty.
        _values = FromJson<decltype(_values)>(Files::Current().Read(_path).value_or("{}"));
    } catch (const Error& error) {
        Log::Warning("Ignoring {}: {}", _path, error.what());
    }
}

Preferences& Preferences::Current() {
    return Static<Preferences>();
}

std::optional<int> Preferences::Get(const std::string& key) const {
    const auto found = _values.find(key);
    return found != _values.end() ? std::optional(found->second) : std::nullopt;
}

void Preferences::Set(const std::string& key, int value) {
    // A key that is not held equals no number, so a first 0 is still written.
    if (Get(key) == value) {
        return;
    }
    _values[key] = value;
    try {
        // FolderLost is an Error too, so its handler has to come first.
        Files::Current().Write(_path, ToJson(_values));
    } catch (const FolderLost&) {
        // The folder's loss has been told, and the run ends in failure.
    } catch (const Error& error) {
        Log::Warning("The preference \"{}\" holds for this run only. {}", key, error.what());
    }
}

} // namespace Engine
