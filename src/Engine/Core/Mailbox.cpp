/*
 * Carries work between threads in two queues: Post fills the first under the lock, Collect moves
 * it to the second, and RunCollected runs that in order.
 */
#include "Engine/Core/Mailbox.h"

#include "Engine/Core/Statics.h"

#include <deque>
#include <mutex>

namespace Engine {

struct Mailbox::Box {
    std::mutex Mutex;
    std::deque<std::function<void()>> Posted;
    // RunCollected uses this without the lock, so it must share a thread with Collect.
    std::deque<std::function<void()>> Collected;
};

Mailbox::Mailbox() : _box(std::make_shared<Box>()) {}

Mailbox& Mailbox::Main() {
    return Static<Mailbox>();
}

void Mailbox::Post(std::function<void()> work) const {
    const std::scoped_lock lock(_box->Mutex);
    _box->Posted.push_back(std::move(work));
}

void Mailbox::Collect() {
    const std::scoped_lock lock(_box->Mutex);
    for (auto& work : _box->Posted) {
        _box->Collected.push_back(std::move(work));
    }
    _box->Posted.clear();
}

void Mailbox::RunCollected() {
    while (!_box->Collected.empty()) {
        const auto work = std::move(_box->Collected.front());
        // Removed before it runs, so work that throws is not repeated.
        _box->Collected.pop_front();
        work();
    }
}

} // namespace Engine
