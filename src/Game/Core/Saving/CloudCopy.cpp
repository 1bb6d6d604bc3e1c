/*
 * Reads the cloud's record and holds back every write until a read has succeeded. LoadAsync
 * settles whether writing is allowed, and SetStart then gives the record that a late read is
 * compared with. A Save that comes before a successful read parks its text in _waiting and starts
 * ReadThenSave, which writes that text or withholds it.
 */
#include "Game/Core/Saving/CloudCopy.h"

#include "Engine/Core/Log.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/Saving/StartingSavedData.h"
#include "Zelt/Saving/LocalSaveLoad.h"

namespace Game::Core::Saving {

using Data::GameInfoStateData;
using Zelt::Saving::SaveLoadState;

bool IsCloudPreferred(const GameInfoStateData& cloud, const Data::SystemInfoStateData& local) {
    if (cloud.IsNew) {
        return false;
    }
    if (cloud.SystemInfo.Guid == local.Guid) {
        return std::is_gt(Zelt::Saving::CompareProgress(cloud.SystemInfo, local));
    }
    return cloud.SystemInfo.TotalPlayTime > local.TotalPlayTime;
}

Engine::Task<std::optional<GameInfoStateData>> CloudCopy::LoadAsync() {
    std::optional<GameInfoStateData> cloud;
    bool isAnswered = false;
    const Engine::Subscription answer = _store.Loaded.Subscribe([&](SaveLoadState state, const std::string& text) {
        isAnswered = true;
        if (state == SaveLoadState::Success) {
            cloud = SaveLoadDataConvertor::TryGetData(text, false);
            if (!cloud && !text.empty()) {
                _store.MarkForKeeping(text, "damaged");
            }
            _text = text;
            if (!cloud) {
                // An empty or damaged copy still counts as read: the new record in its place loses
                // to the local one, and writing is allowed.
                cloud = StartingSavedData::GetData();
            }
        }
    });
    _store.Load();
    // The store may answer inside Load itself. Waiting then would be for an event that has already
    // passed.
    if (!isAnswered) {
        co_await Engine::Raised(_store.Loaded);
    }
    _access = cloud ? Access::Writable : Access::Unread;
    co_return cloud;
}

void CloudCopy::Save(std::string json) {
    if (_access == Access::Writable) {
        _store.Save(std::move(json));
        return;
    }
    // Texts that come during a read replace each other: of A, B and C only C is written.
    _waiting = std::move(json);
    if (_access == Access::Unread) {
        Engine::StartRoutine(*this, ReadThenSave());
    }
}

Engine::Routine CloudCopy::ReadThenSave() {
    _access = Access::Reading;
    const std::optional<GameInfoStateData> cloud = co_await LoadAsync();
    if (!cloud) {
        // The failed load has set the access back to Unread, so the next Save tries again.
        co_return;
    }
    if (IsCloudPreferred(*cloud, _start)) {
        _access = Access::Withheld;
        Engine::Log::Info("The cloud holds a game that is further on than this one. It is left as it is.");
    } else {
        KeepIfOther(*cloud);
        _store.Save(std::move(_waiting));
    }
}

void CloudCopy::SetStart(const Data::SystemInfoStateData& start, const std::optional<GameInfoStateData>& cloud) {
    _start = start;
    if (cloud) {
        KeepIfOther(*cloud);
    }
}

void CloudCopy::KeepIfOther(const GameInfoStateData& cloud) {
    if (!cloud.IsNew && !cloud.SystemInfo.IsNew && cloud.SystemInfo.Guid != _start.Guid) {
        _store.MarkForKeeping(_text, "replaced");
    }
}

} // namespace Game::Core::Saving
