#pragma once

#include "Engine/Timing/Routine.h"
#include "Game/Core/GameInfoStateData.h"
#include "Zelt/Saving/CloudSaveLoad.h"

#include <optional>

namespace Game::Core::Saving {

/// Whether a run should start from the cloud's record rather than the local one: of two with the same identity the
/// later one (Zelt::Saving::CompareProgress), otherwise the one that was played for longer. A tie goes to the local
/// record.
bool IsCloudPreferred(const Data::GameInfoStateData& cloud, const Data::SystemInfoStateData& local);

/// The cloud copy of the saved game, which is never written without having been read: a new game on a new device
/// must not replace the player's real one merely because signing in was slow.
class CloudCopy : public Engine::Lifetime {
public:
    explicit CloudCopy(Zelt::Saving::ICloudSaveLoad& store) : _store(store) {}

    /// Nothing if the store did not deliver.
    Engine::Task<std::optional<Data::GameInfoStateData>> LoadAsync();
    /// Tells which record the run has started from, and what the load gave. A cloud copy of another game is kept
    /// before it is first written over.
    void SetStart(const Data::SystemInfoStateData& start, const std::optional<Data::GameInfoStateData>& cloud);

    /// If the copy has not been read yet, it is read first. One that the run would have started from, had it been
    /// there in time, is left alone until the next start.
    void Save(std::string json);

private:
    enum class Access { Unread, Reading, Writable, Withheld };

    Engine::Routine ReadThenSave();
    void KeepIfOther(const Data::GameInfoStateData& cloud);

    Zelt::Saving::ICloudSaveLoad& _store;
    Access _access = Access::Unread;
    Data::SystemInfoStateData _start;
    /// The newest text, while the read is under way.
    std::string _waiting;
    /// What the last load gave.
    std::string _text;
};

} // namespace Game::Core::Saving
