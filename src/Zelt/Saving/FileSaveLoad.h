#pragma once

#include "Engine/Timing/Routine.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace Zelt::Saving {

/// Whole texts in the data folder, by file name. A file is replaced atomically, into a data folder that is made again
/// if it has been taken away, and a failure is an Engine::Error.
class FileSaveLoad {
public:
    FileSaveLoad();

    std::string PathOf(std::string_view fileName) const;

    /// Nothing if the file does not exist.
    std::optional<std::string> Load(std::string_view fileName) const;
    Engine::Task<std::optional<std::string>> LoadAsync(std::string_view fileName) const;
    void Save(std::string_view text, std::string_view fileName) const;
    Engine::Routine SaveAsync(std::string text, std::string_view fileName) const;

private:
    std::string _pathApplication;
};

/// One file of a saved game. It never writes over what the game could not understand, or another game than the one
/// going on, since that may be all there is of somebody's game: such a file is first kept under its name plus
/// ".damaged" or ".replaced", then ".2" and so on.
class SaveFile {
public:
    explicit SaveFile(std::string_view name) : _name(name) {}

    /// Empty for a file that is missing, and for one that cannot be read, which then has a ReadFailure.
    std::string Read();
    Engine::Task<std::string> ReadAsync();
    const std::optional<std::string>& ReadFailure() const { return _readFailure; }

    /// The text that was just read makes no sense.
    void MarkDamaged(std::string text) { _marked = {std::move(text), "damaged"}; }
    /// The text that was just read holds another game than the one going on.
    void MarkReplaced(std::string text) { _marked = {std::move(text), "replaced"}; }
    /// Copies a marked text now, without waiting for a write to make that necessary.
    void KeepMarkedText();
    /// Copies the file as it stands under its name plus "." and the label, with ".2" and so on after that if the
    /// name is taken by another text. The copy's name, or nothing if there is no file; a failure is an Engine::Error.
    std::optional<std::string> KeepCopy(std::string_view label);

    void Write(std::string_view text);
    Engine::Routine WriteAsync(std::string text);

private:
    void MoveAsideIfUnreadable();
    /// The name under which the text is kept, which is written unless that copy exists already.
    std::string KeepText(const std::string& text, std::string_view label);
    std::string AsideName(std::string_view label, int number) const;

    FileSaveLoad _source;
    std::string _name;
    std::optional<std::string> _readFailure;
    struct Marked {
        std::string Text;
        std::string Label;
    };
    std::optional<Marked> _marked;
    /// The copies that this has told of.
    std::set<std::string> _told;
};

} // namespace Zelt::Saving
