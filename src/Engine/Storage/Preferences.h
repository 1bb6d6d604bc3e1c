#pragma once

#include <map>
#include <optional>
#include <string>

namespace Engine {

/// Numbers that belong to the device and not to the saved game, in "preferences.json" in the data folder.
/// Trouble with that file is logged and never stops the game; a damaged one counts as empty.
class Preferences {
public:
    Preferences();
    static Preferences& Current();

    std::optional<int> Get(const std::string& key) const;
    /// Writes the file at once if this changes anything.
    void Set(const std::string& key, int value);

private:
    std::string _path;
    std::map<std::string, int> _values;
};

} // namespace Engine
