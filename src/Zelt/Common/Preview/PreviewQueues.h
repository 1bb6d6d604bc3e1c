#pragma once

#include "Zelt/Common/Preview/IPreview.h"

#include <deque>

namespace Zelt::Common::Preview {

class PreviewQueue {
public:
    void Add(IPreview& preview) { _queue.push_back(&preview); }
    /// Takes the oldest, if there is one, and previews it.
    void Preview();

private:
    std::deque<IPreview*> _queue;
};

/// Previews one thing at a time, and moves on when the player has opened it. What is open already is skipped.
class PreviewOpenableQueue : Engine::Pinned {
public:
    void Add(IPreviewOpenable& preview);

private:
    struct PreviewQueueData {
        IPreviewOpenable* Preview;
        const IOpenable<>* Openable;
    };

    void ShowHead();

    std::deque<PreviewQueueData> _queue;
    Engine::Subscription _untilOpened;
};

} // namespace Zelt::Common::Preview
