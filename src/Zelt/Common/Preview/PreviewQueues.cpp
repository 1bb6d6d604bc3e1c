/*
 * Shows previews in the order they were added. The openable queue keeps the shown item at its head
 * until it opens, so Add calls ShowHead only for an item that finds the queue empty.
 */
#include "Zelt/Common/Preview/PreviewQueues.h"

namespace Zelt::Common::Preview {

void PreviewQueue::Preview() {
    if (!_queue.empty()) {
        IPreview* oldest = _queue.front();
        _queue.pop_front();
        oldest->Preview();
    }
}

void PreviewOpenableQueue::Add(IPreviewOpenable& preview) {
    _queue.push_back({&preview, &preview.Openable()});
    if (_queue.size() == 1) {
        ShowHead();
    }
}

void PreviewOpenableQueue::ShowHead() {
    while (!_queue.empty() && _queue.front().Openable->IsOpen()) {
        _queue.pop_front();
    }
    if (_queue.empty()) {
        return;
    }
    _queue.front().Preview->Preview();
    // Open items have been passed over above, so the callback takes the head's first change as its
    // opening.
    _untilOpened = _queue.front().Openable->OpenChanged.Subscribe([this] {
        _untilOpened.Reset();
        _queue.pop_front();
        ShowHead();
    });
}

} // namespace Zelt::Common::Preview
