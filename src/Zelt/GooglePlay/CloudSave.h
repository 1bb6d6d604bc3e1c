#pragma once

#include "Services/GameServices.h"
#include "Zelt/Saving/CloudSaveLoad.h"

namespace Zelt::GooglePlay {

/// Keeps the text as the saved game "save_data" of the player's account. Nothing is retried: the next save tries again.
class CloudSave final : public Saving::ICloudSaveLoad, public Engine::Lifetime {
public:
    /// A load that the service has not answered by then ends as a ReadError, so that the game still starts.
    static constexpr double LoadTimeoutSeconds = 10;

    explicit CloudSave(Services::IGameServices& client) : _client(client) {}

    void SetState(bool isActive) override { _isActive = isActive; }
    void Load() override;
    void Save(std::string data) override;
    /// Kept as "save_data." and the label, or with ".2" and so on if that name holds another text, by the next Save,
    /// whose commit waits for it; a commit fails while it cannot be kept.
    void MarkForKeeping(std::string text, std::string label) override { _kept = {std::move(text), std::move(label)}; }

private:
    Engine::Routine OpenAndRead();
    Engine::Routine GiveUpOn(Engine::JobHandle reading);
    Engine::Routine OpenAndCommit();
    Engine::Routine KeepMarkedText();

    Services::IGameServices& _client;
    /// The newest text, which is what every commit writes however long its open took.
    std::string _data;
    struct Kept {
        std::string Text;
        std::string Label;
    };
    std::optional<Kept> _kept;
    bool _isKeeping = false;
    bool _isActive = false;
};

} // namespace Zelt::GooglePlay
