#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Carries work from any thread to the main one. Copies share one box, and may outlive the application: what is
/// posted then is never run.
class Mailbox {
public:
    Mailbox();

    /// The running application's, which is emptied once a frame. Take a copy on the main thread.
    static Mailbox& Main();

    /// Safe on any thread.
    void Post(std::function<void()> work) const;

    /// Sets aside what has been posted so far, for RunCollected.
    void Collect();
    void RunCollected();

private:
    struct Box;
    std::shared_ptr<Box> _box;
};

} // namespace Engine
