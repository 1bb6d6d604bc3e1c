#pragma once

#include "Engine/Core/Event.h"

#include <string>

namespace Zelt::Saving {

enum class SaveLoadState { InitializetionError, AuthenticationError, OpenFileError, WrittenError, ReadError, Success };

/// A store for one text away from the device. It reports failures through its events and never throws.
class ICloudSaveLoad {
public:
    virtual ~ICloudSaveLoad() = default;

    /// Switches the store between usable and not usable.
    virtual void SetState(bool isActive) = 0;
    /// Ends by raising Loaded exactly once, which may be before it returns.
    virtual void Load() = 0;
    virtual void Save(std::string data) = 0;
    /// The text that Load gave makes no sense ("damaged"), or holds another game than the one going on ("replaced"),
    /// and may be all there is of somebody's game: it is kept beside the stored one, under a name with that label,
    /// before anything is written over that.
    virtual void MarkForKeeping(std::string text, std::string label) = 0;

    Engine::Event<SaveLoadState> Saved;
    /// The text is empty unless the state is Success.
    Engine::Event<SaveLoadState, const std::string&> Loaded;
};

/// For a build without a cloud.
class EmptyCloudSaveLoad final : public ICloudSaveLoad {
public:
    void SetState(bool) override {}
    void Load() override { Loaded.Raise(SaveLoadState::AuthenticationError, {}); }
    void Save(std::string) override {}
    void MarkForKeeping(std::string, std::string) override {}
};

} // namespace Zelt::Saving
