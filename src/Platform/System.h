#pragma once

#include "Engine/Core/Pinned.h"
#include "Engine/Core/SystemLanguage.h"
#include "Engine/Timing/Clock.h"

#include <string>

namespace Platform {

/// The machine's date, time and time zone.
class SystemClock final : public Engine::IWallClock {
public:
    Engine::Instant Now() const override;
    std::chrono::seconds UtcOffset(Engine::Instant instant) const override;
};

/// The language that the user's locale asks messages to be in.
Engine::SystemLanguage UserLanguage();

/// "marigold-mall" in the user's folder for data.
std::string DefaultDataFolder();

/// Has the allocator keep the small blocks that a software renderer frees after each frame, for the next one. Buffers
/// of a quarter of a megabyte and more go back to the system as soon as they are freed: kept, buffers of every size
/// leave holes that no later one quite fits.
void KeepFreedMemory();

/// Gives back to the system the freed memory that the allocator keeps beyond a little, holes included.
void ReturnFreedMemory();

/// From now on a write to a pipe whose reader is gone, or past the size that the system allows a file, fails as a
/// write, which the writer tells or bears, instead of ending the program.
void SurviveFailedWrites();

/// Lives while sound or graphics drivers look for a device, on any thread. While one does, what anything writes to
/// descriptor 2 is discarded (the run's log writes elsewhere), and the leak sanitizer does not blame the game for what
/// the drivers of this thread never free.
class DriverStartUp : Engine::Pinned {
public:
    DriverStartUp();
    ~DriverStartUp();
};

} // namespace Platform
