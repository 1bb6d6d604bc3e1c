#pragma once

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Zelt/Saving/FileSaveLoad.h"

#include <fmt/ranges.h>

#include <compare>
#include <concepts>
#include <vector>

namespace Zelt::Saving {

inline constexpr std::string_view MainFileName = "saved.data.zelt";
inline constexpr std::string_view BackupFileName = "saved.data_backup.zelt";

/// One file exists but cannot be read, and the other holds no game. Starting afresh would bury one that may be whole.
class UnreadableSave final : public Engine::Error {
public:
    using Error::Error;
};

/// The main file was saved, and only the backup failed.
class BackupNotSaved final : public Engine::Error {
public:
    using Error::Error;
};

/// What the local store has to know of a game's saved record. Decode gives nothing for a text that it cannot use.
template <class T>
concept SaveFormat = requires(typename T::Record record, std::string_view text) {
    { T::Encode(record) } -> std::same_as<std::string>;
    { T::Decode(text) } -> std::same_as<std::optional<typename T::Record>>;
    { T::Starting() } -> std::same_as<typename T::Record>;
    record.SystemInfo.IsNew;
    record.SystemInfo.Guid;
    record.SystemInfo.DateSaved;
    record.SystemInfo.TotalPlayTime;
};

/// Orders two copies of the same game, the later one greater. Play time only grows, while the clock may have run
/// ahead once and been put right, which must not hide every run after it: so the copy that was played for longer
/// is the later, and the date decides only between equal play times.
template <class SystemInfo>
std::strong_ordering CompareProgress(const SystemInfo& first, const SystemInfo& second) {
    if (const auto order = first.TotalPlayTime <=> second.TotalPlayTime; std::is_neq(order)) {
        return order;
    }
    return first.DateSaved <=> second.DateSaved;
}

/// The saved game on the device: a main file that follows the game, and a backup from the last start, pause or quit.
/// A file that is missing or damaged stands for the starting record.
template <SaveFormat Format>
class LocalSaveLoad : public Engine::Lifetime {
public:
    using Record = typename Format::Record;

    /// The better of the two files; or UnreadableSave, and then nothing has been touched.
    Engine::Task<Record> LoadAsync() {
        std::string mainText = co_await _main.ReadAsync();
        std::string backupText = co_await _backup.ReadAsync();
        co_return Choose(std::move(mainText), std::move(backupText));
    }

    Record Load() {
        std::string mainText = _main.Read();
        return Choose(std::move(mainText), _backup.Read());
    }

    /// Writes the record to both files, and fails with BackupNotSaved if only the backup could not be written. Which
    /// game to go on with was settled at the load, so nothing that the files hold now is one that the running game
    /// must give way to.
    void Save(const Record& record) {
        // Read all the same, so that a backup that cannot be read, makes no sense or holds another game is kept
        // before it is written over.
        std::string backupText = _backup.Read();
        const Record backup = Decode(_backup, backupText);
        if (IsOther(backup, record)) {
            _backup.MarkReplaced(std::move(backupText));
        }
        const std::string text = Format::Encode(record);
        _main.Write(text);
        try {
            _backup.Write(text);
        } catch (const Engine::Error& error) {
            throw BackupNotSaved("{}", error.what());
        }
    }

    /// Writes the main file only. What it held was settled at the load: the running game, or one kept aside by then.
    Engine::Routine SaveAsync(const Record& record) { return _main.WriteAsync(Format::Encode(record)); }

    /// Whether either file holds a saved state of the game with that identity. What cannot be read holds none.
    bool Holds(std::string_view guid) const {
        const FileSaveLoad files;
        for (const std::string_view name : {MainFileName, BackupFileName}) {
            try {
                const std::optional<Record> record = Format::Decode(files.Load(name).value_or(""));
                if (record && !IsNew(*record) && record->SystemInfo.Guid == guid) {
                    return true;
                }
            } catch (const Engine::Error&) {
            }
        }
        return false;
    }

    /// Copies both files under their names plus "." and the label, before another game takes their place, and says
    /// so in the log. A failure is an Engine::Error.
    void KeepCopies(std::string_view label, std::string_view reason) {
        std::vector<std::string> copies;
        for (SaveFile* file : {&_main, &_backup}) {
            // One that could not be read is moved aside before it is written over.
            if (file->ReadFailure()) {
                continue;
            }
            if (std::optional<std::string> copy = file->KeepCopy(label)) {
                copies.push_back(std::move(*copy));
            }
        }
        if (!copies.empty()) {
            Engine::Log::Warning("{}. The game that was here is kept as {}.", reason, fmt::join(copies, " and "));
        }
    }

private:
    static bool IsNew(const Record& record) { return record.SystemInfo.IsNew; }
    /// Whether the first holds a game, and another than the second.
    static bool IsOther(const Record& first, const Record& second) {
        return !IsNew(first) && first.SystemInfo.Guid != second.SystemInfo.Guid;
    }

    /// Whether the first is a later state than the second.
    static bool IsLater(const Record& first, const Record& second) {
        if (first.SystemInfo.Guid == second.SystemInfo.Guid) {
            return std::is_gt(CompareProgress(first.SystemInfo, second.SystemInfo));
        }
        return first.SystemInfo.DateSaved > second.SystemInfo.DateSaved;
    }

    static Record Decode(SaveFile& file, const std::string& text) {
        if (auto record = Format::Decode(text)) {
            return std::move(*record);
        }
        if (!text.empty()) {
            file.MarkDamaged(text);
        }
        return Format::Starting();
    }

    Record Choose(std::string mainText, std::string backupText) {
        Record main = Decode(_main, mainText);
        Record backup = Decode(_backup, backupText);
        // Whichever goes on, the other game is kept before its file is written over.
        if (!IsNew(main) && IsOther(backup, main)) {
            _backup.MarkReplaced(std::move(backupText));
        }
        for (const SaveFile* file : {&_main, &_backup}) {
            if (file->ReadFailure() && IsNew(main) && IsNew(backup)) {
                throw UnreadableSave("{}", *file->ReadFailure());
            }
        }
        ReportTrouble(_main);
        ReportTrouble(_backup);

        if (!IsNew(backup)) {
            if (IsNew(main)) {
                return backup;
            }
            if (main.SystemInfo.Guid != backup.SystemInfo.Guid) {
                return main;
            }
            if (IsLater(backup, main)) {
                return backup;
            }
        }
        Engine::StartRoutine(*this, RefreshBackup(Format::Encode(main)));
        return main;
    }

    static void ReportTrouble(SaveFile& file) {
        if (file.ReadFailure()) {
            Engine::Log::Warning("{}. The other copy is used.", *file.ReadFailure());
        }
        try {
            file.KeepMarkedText();
        } catch (const Engine::Error& error) {
            Engine::Log::Error("{}. The file stays as it is until it can be copied.", error.what());
        }
    }

    Engine::Routine RefreshBackup(std::string text) {
        try {
            co_await _backup.WriteAsync(std::move(text));
        } catch (const Engine::Error& error) {
            Engine::Log::Warning("{}. The backup was not refreshed.", error.what());
        }
    }

    SaveFile _main{MainFileName};
    SaveFile _backup{BackupFileName};
};

} // namespace Zelt::Saving
