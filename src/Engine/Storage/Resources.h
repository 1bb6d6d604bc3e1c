#pragma once

#include "Engine/Storage/Json.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Engine {

/// The content folder. A resource path is a path below it, without the ".json". An asset is read once and stays
/// where it is for the whole run. Its keys are read strictly (Json.h): whatever is missing, unknown or malformed is an
/// Error that names the file, below the content folder, and the key.
class Resources {
public:
    static Resources& Current();

    /// The folder named "content" beside the running program.
    static std::string DefaultFolder();

    template <class T>
    const T& Load(std::string_view path) {
        return Cached<T>(path, [&](T& asset) { Parse(path, [&](const JsonValue& json) { ReadJson(json, asset); }); });
    }

    /// Every asset directly in a folder such as "Data/Rooms/", in file-name order; none if there is no such folder.
    template <class T>
    const std::vector<T>& LoadAll(std::string_view folder) {
        return Cached<std::vector<T>>(folder, [&](std::vector<T>& assets) {
            for (const std::string& path : List(folder)) {
                Parse(path, [&](const JsonValue& json) { ReadJson(json, assets.emplace_back()); });
            }
        });
    }

    /// One of the build's settings: the value of a key of settings.json.
    template <class T>
    T Setting(std::string_view key) const {
        T setting{};
        Parse("settings", [&](const JsonValue& json) {
            const auto value = json.Find(key);
            if (!value) {
                json.FailMissing(key);
            }
            ReadJson(*value, setting);
        });
        return setting;
    }

    bool Exists(std::string_view path, std::string_view extension = ".json") const;
    /// The resource paths of the files directly in a folder, in file-name order. A name that starts with a dot is an
    /// editor's or a system's, and no content.
    std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json") const;
    /// The folders directly in a folder, as resource paths in name order, leaving out those whose name starts with a
    /// dot. A folder that cannot be read, or that leads back to one around it, is an Error that names it.
    std::vector<std::string> Folders(std::string_view folder) const;
    std::string ReadText(std::string_view path, std::string_view extension = ".json") const;
    /// The file behind a resource path.
    std::string FileOf(std::string_view path, std::string_view extension = ".json") const;
    /// The file's name below the content folder, for messages: "Data/Rooms/02-Cafe.json".
    static std::string NameOf(std::string_view path, std::string_view extension = ".json");

    /// Reads a file without keeping it. An Error from `read` gets the file's name put before it, as NameOf gives it.
    void Parse(std::string_view path, const std::function<void(const JsonValue&)>& read) const;

private:
    friend class Application;
    void SetFolder(std::string folder) { _folder = std::move(folder); }

    template <class T, class Read>
    const T& Cached(std::string_view path, const Read& read) {
        std::shared_ptr<const void>& entry = Entry(typeid(T), path);
        if (!entry) {
            auto asset = std::make_shared<T>();
            read(*asset);
            entry = std::move(asset);
        }
        return *static_cast<const T*>(entry.get());
    }

    std::shared_ptr<const void>& Entry(std::type_index type, std::string_view path);

    std::string _folder;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _assets;
};

} // namespace Engine
