#pragma once

// Permission fixtures for tests that run as root (as CI does): root reads and lists whatever
// the permission bits say, unless its thread gives up the capabilities that let it.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace disc::test {

// Runs `work` on a thread of its own that cannot override permissions (and the threads it
// starts cannot either, as they inherit its capabilities); for anyone but root this changes
// nothing. Returns false when the capabilities could not be given up.
template <typename Work> bool RunWithoutPermissionOverride(const Work& work) {
    bool dropped = false;
    std::thread([&] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
        if (::syscall(SYS_capget, &header, data) != 0)
            return;
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        if (::syscall(SYS_capset, &header, data) != 0)
            return;
        dropped = true;
        work();
    }).join();
    return dropped;
}

} // namespace disc::test
