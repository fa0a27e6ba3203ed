// Whether the machine is on a network, as its own interfaces tell. Nothing is sent to find out.
#pragma once

#include "framework/namespaces.h"

namespace Brantle::Common::Networks {

bool IsInternetConnection();

/// Gives this answer in place of the machine's for the rest of the run. For tests and tools.
void SetReachable(bool reachable);

} // namespace Brantle::Common::Networks
