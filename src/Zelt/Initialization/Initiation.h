#pragma once

namespace Zelt::Initialization {

/// A start-up step that runs in the scene's first frame, before any other component is created.
class IInitiation {
public:
    virtual ~IInitiation() = default;
    virtual void Init() = 0;
};

/// A start-up step that can wait for a later frame. It runs on the main thread like everything else.
class IThreadInitiation {
public:
    virtual ~IThreadInitiation() = default;
    virtual void Init() = 0;
};

/// A tear-down step.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};

} // namespace Zelt::Initialization
