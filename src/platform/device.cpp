/*
 * Packs a three-part version text into one integer that can be compared.
 */
#include "platform/device.h"

#include <cstdio>

namespace dustmark {

int Device::buildNumber() const {
    // Parts that sscanf cannot read stay 0, so "1.2" gives 10200.
    int major = 0, minor = 0, patch = 0;
    std::sscanf(applicationVersion().c_str(), "%d.%d.%d", &major, &minor, &patch);
    return (major * 100 + minor) * 100 + patch;
}

} // namespace dustmark
