/*
 * Reports a network when some interface other than loopback is running with an IP address, unless
 * SetReachable has given an answer, which then wins.
 */
#include "framework/utilities/networks.h"

#include "engine/core/per_run.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <memory>

namespace Brantle::Common::Networks {
namespace {

PerRun<std::optional<bool>> givenAnswer;

bool LeadsOutside(const ifaddrs& entry) {
    const bool running = (entry.ifa_flags & IFF_UP) && (entry.ifa_flags & IFF_RUNNING);
    // An interface may be listed without an address, so the pointer is tested first.
    const int family = entry.ifa_addr ? entry.ifa_addr->sa_family : AF_UNSPEC;
    return running && !(entry.ifa_flags & IFF_LOOPBACK) && (family == AF_INET || family == AF_INET6);
}

} // namespace

bool IsInternetConnection() {
    // The test is whether an answer was given, so a given false counts too.
    if (*givenAnswer)
        return **givenAnswer;
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next)
        if (LeadsOutside(*entry))
            return true;
    return false;
}

void SetReachable(bool reachable) {
    givenAnswer = reachable;
}

} // namespace Brantle::Common::Networks
