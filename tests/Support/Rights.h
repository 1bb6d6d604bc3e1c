#pragma once

#include "Engine/Core/Pinned.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace Support {

/// Takes from this thread, and from the threads that it starts meanwhile, root's right to write what the modes of a
/// file or folder forbid; so that a test that plants a read-only file means the same whoever runs it.
class WithoutOverridingModes : Engine::Pinned {
public:
    WithoutOverridingModes() {
        ::syscall(SYS_capget, &_header, _rights.data());
        auto fewer = _rights;
        fewer[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &_header, fewer.data());
    }

    ~WithoutOverridingModes() { ::syscall(SYS_capset, &_header, _rights.data()); }

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> _rights{};
};

} // namespace Support
