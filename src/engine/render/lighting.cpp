/*
 * Hands out the shadow settings by reference, so changes reach later readers.
 */
#include "engine/render/lighting.h"

#include "engine/base/launch.h"

namespace dustmark {

ShadowSettings& shadowSettings() {
    return perLaunch<ShadowSettings>();
}

} // namespace dustmark
