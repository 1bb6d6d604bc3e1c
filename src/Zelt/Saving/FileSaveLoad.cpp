/*
 * Reads and writes whole texts in the data folder, and keeps a saved game from being lost under a
 * new one. FileSaveLoad turns names into paths and leaves the work to Engine::Files. SaveFile
 * remembers what went wrong on top of that: a read notes its failure, the caller may mark the text
 * as damaged or replaced, and the next write deals with both before it touches the file. The
 * protection therefore depends on reading, and marking if needed, before writing.
 */
#include "Zelt/Saving/FileSaveLoad.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

#include <filesystem>

namespace Zelt::Saving {

namespace fs = std::filesystem;

namespace {

// The status is that of a link itself, so a link whose target is gone still counts as taken.
bool IsTaken(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// A file that cannot be read counts as different, so KeepText passes over it and tries the next
// number.
bool Holds(const std::string& path, const std::string& text) {
    try {
        return Engine::ReadFile(path) == text;
    } catch (const Engine::Error&) {
        return false;
    }
}

} // namespace

FileSaveLoad::FileSaveLoad() : _pathApplication(Engine::Application::Current().DataFolder()) {}

std::string FileSaveLoad::PathOf(std::string_view fileName) const {
    return fmt::format("{}/{}", _pathApplication, fileName);
}

std::optional<std::string> FileSaveLoad::Load(std::string_view fileName) const {
    return Engine::Files::Current().Read(PathOf(fileName));
}

Engine::Task<std::optional<std::string>> FileSaveLoad::LoadAsync(std::string_view fileName) const {
    return Engine::Files::Current().ReadAsync(PathOf(fileName));
}

void FileSaveLoad::Save(std::string_view text, std::string_view fileName) const {
    Engine::Files::Current().Write(PathOf(fileName), text);
}

Engine::Routine FileSaveLoad::SaveAsync(std::string text, std::string_view fileName) const {
    return Engine::Files::Current().WriteAsync(PathOf(fileName), std::move(text));
}

std::string SaveFile::Read() {
    // Cleared first, so that ReadFailure speaks of the latest read alone. A missing file also
    // gives an empty text but leaves no failure, and that is how callers tell the two apart.
    _readFailure.reset();
    try {
        return _source.Load(_name).value_or("");
    } catch (const Engine::Error& error) {
        _readFailure = error.what();
        return {};
    }
}

// Works as Read does, but the failure is settled only once the task has ended.
Engine::Task<std::string> SaveFile::ReadAsync() {
    _readFailure.reset();
    try {
        auto text = co_await _source.LoadAsync(_name);
        co_return std::move(text).value_or("");
    } catch (const Engine::Error& error) {
        _readFailure = error.what();
        co_return "";
    }
}

void SaveFile::KeepMarkedText() {
    if (!_marked) {
        return;
    }
    // If this throws, the mark stays set, so a write stops before it replaces the file, and a
    // later one tries again.
    const std::string copy = KeepText(_marked->Text, _marked->Label);
    // A save reads the file again, and finds what the load has kept already.
    if (!_told.insert(copy).second) {
        _marked.reset();
        return;
    }
    if (_marked->Label == "damaged") {
        Engine::Log::Warning("{} is damaged, or was written with another \"SaveCipher\" setting. It is kept as {}.",
                             _source.PathOf(_name), copy);
    } else {
        Engine::Log::Warning("{} holds another game than the one that goes on. It is kept as {}.",
                             _source.PathOf(_name), copy);
    }
    _marked.reset();
}

std::optional<std::string> SaveFile::KeepCopy(std::string_view label) {
    // Reads the file anew instead of using a marked text, and leaves any mark and failure as they
    // are.
    const std::optional<std::string> text = _source.Load(_name);
    if (!text) {
        return std::nullopt;
    }
    return KeepText(*text, label);
}

std::string SaveFile::KeepText(const std::string& text, std::string_view label) {
    // A run that ended before its first save has kept the same text already.
    std::string copy = AsideName(label, 1);
    // Stops at the first name that is free or already holds this very text. If ".replaced" holds
    // another text and ".replaced.2" does not exist, number ends at 2.
    for (int number = 2; IsTaken(_source.PathOf(copy)) && !Holds(_source.PathOf(copy), text); ++number) {
        copy = AsideName(label, number);
    }
    // Still taken here means that the same text was found, so nothing is written twice.
    if (!IsTaken(_source.PathOf(copy))) {
        _source.Save(text, copy);
    }
    return copy;
}

// Both steps must come before the save, because after it the old content is gone.
void SaveFile::Write(std::string_view text) {
    KeepMarkedText();
    MoveAsideIfUnreadable();
    _source.Save(text, _name);
}

Engine::Routine SaveFile::WriteAsync(std::string text) {
    KeepMarkedText();
    MoveAsideIfUnreadable();
    co_await _source.SaveAsync(std::move(text), _name);
}

void SaveFile::MoveAsideIfUnreadable() {
    if (!_readFailure) {
        return;
    }
    int number = 1;
    // The content is unknown and cannot be compared as in KeepText, so only an unused name will
    // do.
    while (IsTaken(_source.PathOf(AsideName("damaged", number)))) {
        ++number;
    }
    // Renamed, not copied, since copying would need the very read that failed.
    if (Engine::Files::Current().Rename(_source.PathOf(_name), _source.PathOf(AsideName("damaged", number)))) {
        Engine::Log::Warning("{}. It is kept as {}.", *_readFailure, AsideName("damaged", number));
    }
    _readFailure.reset();
}

std::string SaveFile::AsideName(std::string_view label, int number) const {
    return number == 1 ? fmt::format("{}.{}", _name, label) : fmt::format("{}.{}.{}", _name, label, number);
}

} // namespace Zelt::Saving
