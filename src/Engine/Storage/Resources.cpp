/*
 * Finds, lists and reads the files below one content folder, which callers name by paths relative
 * to it, with the extension given apart. FileOf turns such a name into a real path for the file
 * system, while NameOf and FolderName give the short form for messages. Parse builds on ReadText
 * and hands the strict JSON root to a callback. Entry gives access to the slot where a loaded
 * asset is kept.
 */
#include "Engine/Storage/Resources.h"

#include "Engine/Core/Statics.h"
#include "Engine/Storage/Files.h"

#include <algorithm>
#include <filesystem>

namespace Engine {

namespace fs = std::filesystem;

Resources& Resources::Current() {
    return Static<Resources>();
}

std::string Resources::DefaultFolder() {
    return ProgramFolder() + "/content";
}

// With an error code given, a path that is missing or cannot be examined counts as false and does
// not throw.
bool Resources::Exists(std::string_view path, std::string_view extension) const {
    std::error_code error;
    return fs::is_regular_file(FileOf(path, extension), error);
}

namespace {

bool IsHidden(const fs::path& entry) {
    return entry.filename().string().starts_with('.');
}

/// "Models/Cafe/" for "Models/Cafe" and for "Models/Cafe/".
std::string FolderName(std::string_view folder) {
    return folder.ends_with('/') ? std::string(folder) : fmt::format("{}/", folder);
}

} // namespace

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const {
    std::vector<std::string> paths;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end, so the loop is skipped and
    // the error is judged after it. A missing folder gives an empty list.
    for (const auto& entry : fs::directory_iterator(FileOf(folder, ""), error)) {
        std::error_code ignored;
        if (!IsHidden(entry.path()) && entry.path().extension() == extension && !entry.is_directory(ignored)) {
            paths.push_back(fs::path(folder) / entry.path().filename());
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        throw Error("{}: the folder cannot be read: {}", FolderName(folder), error.message());
    }
    // Sorted while the extensions are still on: "Cafe-2.json" comes before "Cafe.json", as '-'
    // sorts before '.', so the result has "Cafe-2" ahead of "Cafe".
    std::ranges::sort(paths);
    for (std::string& path : paths) {
        // Cannot go below zero, since each path kept above ends with this extension.
        path.resize(path.size() - extension.size());
    }
    return paths;
}

// Lists one level only. Links to folders count as folders, so a caller that descends could go
// round without end; each folder is therefore compared with those around it before it is listed.
std::vector<std::string> Resources::Folders(std::string_view folder) const {
    std::vector<std::string> folders;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(FileOf(folder, ""), error)) {
        const std::string path = fs::path(folder) / entry.path().filename();
        std::error_code failure;
        // The hidden test comes first, so a hidden entry is never examined and leaves failure
        // clear. A link whose target is gone is passed over, but other failures are told.
        if (IsHidden(entry.path()) || !entry.is_directory(failure)) {
            if (failure && failure != std::errc::no_such_file_or_directory) {
                throw Error("{}: the folder cannot be read: {}", FolderName(path), failure.message());
            }
            continue;
        }
        // A link to a folder around it would hold itself without end.
        for (fs::path around = folder; !around.empty(); around = around.parent_path()) {
            std::error_code ignored;
            if (fs::equivalent(entry.path(), FileOf(around.string(), ""), ignored)) {
                throw Error("{}: the folder leads back to {}, round and round", FolderName(path),
                            FolderName(around.string()));
            }
        }
        std::error_code ignored;
        if (fs::equivalent(entry.path(), _folder, ignored)) {
            throw Error("{}: the folder leads back to the content folder, round and round", FolderName(path));
        }
        folders.push_back(path);
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        throw Error("{}: the folder cannot be read: {}", FolderName(folder), error.message());
    }
    std::ranges::sort(folders);
    return folders;
}

std::string Resources::ReadText(std::string_view path, std::string_view extension) const {
    auto text = ReadFile(FileOf(path, extension));
    // Tells a wrong content folder from a single missing file, since with the former every read
    // would fail.
    if (!text) {
        std::error_code ignored;
        if (!fs::is_directory(_folder, ignored)) {
            throw Error("{}: there is no content folder there", _folder);
        }
        throw Error("{}: the file is missing", NameOf(path, extension));
    }
    return std::move(*text);
}

std::string Resources::FileOf(std::string_view path, std::string_view extension) const {
    return fmt::format("{}/{}{}", _folder, path, extension);
}

std::string Resources::NameOf(std::string_view path, std::string_view extension) {
    return fmt::format("{}{}", path, extension);
}

void Resources::Parse(std::string_view path, const std::function<void(const JsonValue&)>& read) const {
    // Read outside the try block, because its own errors already name the file or folder and would
    // otherwise be given the name twice.
    const std::string text = ReadText(path);
    try {
        const JsonDocument document(text, KeyRules::Strict);
        // Errors that the callback throws get the file's name too. The document ends with this
        // block, so the callback must not keep the JsonValue or views taken from it.
        read(document.Root());
    } catch (const Error& error) {
        throw Error("{}: {}", NameOf(path), error.what());
    }
}

// The type is part of the key, so assets of two types under one path do not share a slot. The
// reference lets the caller fill the slot in place.
std::shared_ptr<const void>& Resources::Entry(std::type_index type, std::string_view path) {
    return _assets[{type, std::string(path)}];
}

} // namespace Engine
