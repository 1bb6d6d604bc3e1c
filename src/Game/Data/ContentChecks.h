#pragma once

#include <string>
#include <vector>

namespace Game::Data {

/// Checks the rules between the configuration assets: every id that is named exists, every level can be reached, the
/// power can be raised enough for all of them, the mission groups are numbered without gaps, and a mission group pays
/// one kind of reward. What breaks a rule is an Error that names the file and the key.
void CheckContent();

/// Something that an asset names by its path or its key, and where: a file below the content folder and a key there.
struct ContentName {
    std::string File;
    std::string Key;
    std::string Name;
};

/// What the configuration assets name that is kept elsewhere in the content folder.
struct NamedInConfigurations {
    /// Keys of the language tables: each Name, Description and the like.
    std::vector<ContentName> Texts;
    /// Sprites: each Icon.
    std::vector<ContentName> Pictures;
};

/// Reads the assets, and gives what they name but do not hold; empty names are left out.
NamedInConfigurations NamesInConfigurations();

} // namespace Game::Data
