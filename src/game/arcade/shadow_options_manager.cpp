/*
 * Writes the flagged shadow values into the shared settings at start and puts the device's own
 * values back on destruction. Those are read by the member initialisers during construction,
 * before onStart can overwrite them.
 */
#include "game/arcade/shadow_options_manager.h"

namespace dustmark {

void ShadowOptionsManager::onStart() {
    apply({shadowDistance, shadowResolution, shadowQuality, shadowProjection});
    if (mainDirectionalLight && overrideShadowQuality)
        mainDirectionalLight->shadows = shadowQuality != ShadowSettings::Quality::None;
}

void ShadowOptionsManager::onDestroy() {
    // The same flags choose what is restored, so a flag cleared after onStart would leave its
    // override in place.
    if (resetSettingsOnDestroy)
        apply({defaultShadowDistance, defaultShadowResolution, defaultShadowQuality, defaultShadowProjection});
}

void ShadowOptionsManager::apply(const ShadowSettings& values) const {
    ShadowSettings& settings = shadowSettings();
    if (overrideShadowDistance)
        settings.distance = values.distance;
    if (overrideShadowResolution)
        settings.resolution = values.resolution;
    if (overrideShadowQuality)
        settings.quality = values.quality;
    if (overrideShadowProjection)
        settings.fit = values.fit;
}

} // namespace dustmark
