/*
 * Reads and writes one saved game through the client's coroutines and reports the outcome through
 * Loaded or Saved. SetState has to switch it on first; until then Load and Save end at once with
 * an AuthenticationError. A load runs beside a timer that can stop it. A save first stores any
 * text marked for keeping under a name of its own, and only then overwrites the main saved game.
 */
#include "Zelt/GooglePlay/CloudSave.h"

#include "Engine/Core/Log.h"
#include "Engine/Timing/Clock.h"

#include <fmt/chrono.h>

namespace Zelt::GooglePlay {

using Saving::SaveLoadState;

namespace {

using namespace std::chrono;

constexpr const char* FileName = "save_data";
/// Played time is counted from here, so that a conflict is always settled for the later write.
constexpr sys_days StartDate = 2000y / January / 1;

Services::SavedGameMetadata MetadataOfNow() {
    const Engine::Instant now = Engine::Now();
    // The instant is already shifted to local time here, so gmtime below formats it without
    // shifting it a second time.
    const std::time_t local = floor<seconds>(Engine::Clock::Current().ToLocal(now)).time_since_epoch().count();
    return {.PlayedSeconds = floor<seconds>(now - StartDate).count(),
            .Description = fmt::format("Saved game at {:%F %T}", fmt::gmtime(local))};
}

} // namespace

void CloudSave::Load() {
    if (!_isActive) {
        Loaded.Raise(SaveLoadState::AuthenticationError, {});
        return;
    }
    Engine::StartRoutine(*this, GiveUpOn(Engine::StartRoutine(*this, OpenAndRead())));
}

void CloudSave::Save(std::string data) {
    if (!_isActive) {
        Saved.Raise(SaveLoadState::AuthenticationError);
        return;
    }
    _data = std::move(data);
    Engine::StartRoutine(*this, OpenAndCommit());
}

Engine::Routine CloudSave::OpenAndRead() {
    const bool isOpen = co_await _client.Open(FileName);
    if (!isOpen) {
        Loaded.Raise(SaveLoadState::OpenFileError, {});
        co_return;
    }
    const std::optional<std::string> bytes = co_await _client.Read(FileName);
    // A saved game that was read but is empty still counts as a Success; only a missing result is
    // a ReadError.
    Loaded.Raise(bytes ? SaveLoadState::Success : SaveLoadState::ReadError, bytes.value_or(""));
}

Engine::Routine CloudSave::GiveUpOn(Engine::JobHandle reading) {
    co_await Engine::Seconds(LoadTimeoutSeconds);
    // A reading that has ended has raised Loaded itself. Stopping one that still runs keeps it
    // from raising Loaded again later.
    if (reading.IsRunning()) {
        reading.Stop();
        Loaded.Raise(SaveLoadState::ReadError, {});
    }
}

Engine::Routine CloudSave::OpenAndCommit() {
    // Saves can overlap, each in its own routine. One that waited here looks at _kept again, since
    // the other's attempt may have failed.
    while (_isKeeping) {
        co_await Engine::NextFrame();
    }
    if (_kept) {
        _isKeeping = true;
        co_await KeepMarkedText();
        _isKeeping = false;
        // If _kept is still set, the text was not stored, so the main saved game must not be
        // overwritten yet.
        if (_kept) {
            Saved.Raise(SaveLoadState::WrittenError);
            co_return;
        }
    }
    const bool isOpen = co_await _client.Open(FileName);
    if (!isOpen) {
        Saved.Raise(SaveLoadState::OpenFileError);
        co_return;
    }
    const bool isWritten = co_await _client.Commit(FileName, _data, MetadataOfNow());
    Saved.Raise(isWritten ? SaveLoadState::Success : SaveLoadState::WrittenError);
}

Engine::Routine CloudSave::KeepMarkedText() {
    const std::string text = _kept->Text;
    const std::string label = _kept->Label;
    // For the label "damaged" the names tried are save_data.damaged, save_data.damaged.2,
    // save_data.damaged.3 and so on, until one is empty or already holds this text.
    for (int number = 1;; ++number) {
        const std::string name =
            number == 1 ? fmt::format("{}.{}", FileName, label) : fmt::format("{}.{}.{}", FileName, label, number);
        const bool isOpen = co_await _client.Open(name);
        if (!isOpen) {
            // Returning with _kept still set is how OpenAndCommit learns of the failure.
            co_return;
        }
        const std::optional<std::string> held = co_await _client.Read(name);
        if (!held) {
            co_return;
        }
        if (held->empty()) {
            const bool isWritten = co_await _client.Commit(name, text, MetadataOfNow());
            if (!isWritten) {
                co_return;
            }
            if (label == "damaged") {
                Engine::Log::Warning("The cloud copy {} is damaged. It is kept as {}.", FileName, name);
            } else {
                Engine::Log::Warning("The cloud copy {} holds another game than the one that goes on. It is kept as "
                                     "{}.",
                                     FileName, name);
            }
        }
        // A run that ended before its first commit may have kept the same text already.
        if (held->empty() || *held == text) {
            _kept.reset();
            co_return;
        }
    }
}

} // namespace Zelt::GooglePlay
