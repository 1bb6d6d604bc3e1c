#pragma once

#include "Engine/Drawing/MeshView.h"

#include <vector>

namespace Game::Tools::StaticBatching {

/// Batches scenery from the start.
class StaticBatchingCombiner final : public Engine::Component {
public:
    struct Setup {
        std::vector<Engine::Object*> Objects;
    };
    explicit StaticBatchingCombiner(Setup setup) : _objects(std::move(setup.Objects)) {}

private:
    void OnCreate() override {
        for (const Engine::Object* object : _objects) {
            Engine::MeshView::Combine(*object);
        }
    }

    std::vector<Engine::Object*> _objects;
};

/// Marks an object whose scenery is batched as one.
class GroupToBatchingCombine final : public Engine::Component {};

} // namespace Game::Tools::StaticBatching
